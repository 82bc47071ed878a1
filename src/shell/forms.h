#pragma once
// The three windows beside the main one, created hidden at start-up: the name entry of a new
// record, the loading window and the cheat console.
#include "menus/cheat_console_form.h"
#include "menus/name_entry_form.h"
#include "shell/loading_form.h"
