// The load sweep of the frame sweep tool (`rahmen_reihe lasten|vouten|rahmen|tabelle ...`).
#pragma once

namespace bench {

// argv[1] names the mode; the return value is the program's exit code.
int Lastreihe(int argc, char** argv);

} // namespace bench
