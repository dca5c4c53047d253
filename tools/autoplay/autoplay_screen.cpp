/*
 * Answers the game's messages without a person and picks out, by title and text, the few that tell
 * how the save went.
 */
#include "autoplay_screen.h"

#include "save/save_team_state.h"

MessageResult AutoplayScreen::ShowMessage(const std::string& text, MessageButtons buttons,
                                          const std::string& title) {
    lastMessage = {text, title};
    // Matches only between the first save dialog and the second, and the first such notice is
    // kept: later ones under the same title cannot replace it.
    if (saveDialogs == 1 && buttons == MessageButtons::Ok && saveFailure.text.empty() &&
        title == kSaveTitle) {
        saveFailure = lastMessage;
    }
    if (title == kSaveDoneTitle && (text.find(kReportNotWritten) != std::string::npos ||
                                    text.find(kHistoryNotWritten) != std::string::npos)) {
        reportFailure = lastMessage;
    }
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
}

std::string AutoplayScreen::SaveFileDialog(const SaveFileRequest&) {
    ++saveDialogs;
    // Offering the same path again would only fail again.
    return saveDialogs == 1 ? savePath : std::string();
}
