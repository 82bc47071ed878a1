#pragma once
// Making files the game has just saved last. A desktop's disk keeps a file once it is written and
// synced (desktop/); the browser's files live in the page's memory, and only what is copied into
// its storage survives the page (web/).
namespace zumbra {

// Copies every file saved since the last call into the system's lasting storage, all in one
// transaction, and waits until it is there. True when it is (at once on a desktop).
bool KeepSavedFiles();

}  // namespace zumbra
