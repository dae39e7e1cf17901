#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/messagetable.h"

namespace primitiva {

// The texts the program writes itself (its error texts above all) come from the message table
// of the chosen language. The window and the command-line tool install that table once it is
// loaded; until then, and for a line an older table lacks, the English table built into the
// program answers. A line's %1 to %9 stand for the values given with it.

// Installs the table texts are written from; may be called from any thread.
void setMessageLanguage(MessageTable table);
// Back to the built-in English table.
void resetMessageLanguage();

// Message `line` of the installed table with %1, %2, ... replaced by `values` in one pass
// (a value that holds "%2" is not replaced again; a % before anything but 1 to 9 stays).
std::string messageText(std::size_t line, std::initializer_list<std::string_view> values = {});

// The English table built into the program.
const MessageTable& builtInMessages();

// The replacement step alone.
std::string fillPlaceholders(std::string_view line, std::initializer_list<std::string_view> values);

} // namespace primitiva
