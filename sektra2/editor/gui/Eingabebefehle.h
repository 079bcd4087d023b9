#pragma once

namespace platform {
class Formular;
}

// The material windows and the two section wizards: their entries in the window register (the
// editor's Input menu opens them by name).
namespace sektra2 {

// Builds the window of the entry when it is one of TAuswahlMat, TMaterialTabelle, TProfile
// and TfrmSchleuderbeton; false for any other entry.
bool BaueMaterialUndAssistenten(platform::Formular& f);
} // namespace sektra2
