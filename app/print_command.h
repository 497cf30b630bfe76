#pragma once

namespace velarine {

struct CommandLine;

// velarine --print-cards FILE.pdf [DECK]: the cards of the deck (the
// built-in ones, in the players' language, when none is named) written to a
// PDF file exactly as File > Print Cards previews them, through the file
// door, with no window and no display. Returns the exit status: 0 once
// written; 1 with one line on standard error and nothing written when the
// deck or the file is refused.
int printCardsFromCommandLine(const char *programName, const CommandLine &commandLine);

} // namespace velarine
