#pragma once

// The platform's own dialogs (the file dialogs and their overwrite question) speak Japanese like
// the rest of the program when Qt's Japanese translations are installed; otherwise they keep
// Qt's built-in English. Call once the application exists; false when there is no translation.
bool InstallQtTranslations();
