#pragma once

// The screen of a game nobody watches: it names the team and the save path it was given,
// answers every question Yes and shows nothing. What the rules say is kept only as far as the
// tool reports it.

#include <string>

#include "game/null_screen.h"

class AutoplayScreen : public NullScreen {
  public:
    explicit AutoplayScreen(int team) : team_(team) {}

    // Where the save dialog saves; "" cancels it, and the game then ends without saving.
    std::string savePath;

    struct Message {
        std::string text;
        std::string title;
    };
    Message lastMessage;
    Message saveFailure;    // the notice shown when the save path could not be written
    Message reportFailure;  // the completion notice, when the report beside it was not written
    bool programEnded = false;
    int saveDialogs = 0;  // a second dialog in one game means the first path failed

    MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                              const std::string& title) override;
    int SelectTeam(const std::string&, const std::string&,
                   const std::vector<std::string>&) override {
        return team_;
    }
    std::string SaveFileDialog(const SaveFileRequest& request) override;
    void EndProgram() override { programEnded = true; }

  private:
    int team_;
};
