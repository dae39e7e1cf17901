#pragma once

namespace primitiva {

// The long operation the window is running, if any. While one runs, the pages disable the
// commands that would change its inputs and leave enabled only the control that stops it.
enum class LongOperation {
    None,
    Busy,       // a change of the history (import, entry, deletion): nothing may start, nothing to stop
    DrawUpdate, // stopped by the "Datenbank" page's update stop button
    Analysis,   // stopped by the "Datenbank" page's analysis stop button
    Generation, // stopped by the "Lottotipp" page's generator button
};

} // namespace primitiva
