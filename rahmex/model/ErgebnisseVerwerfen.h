#pragma once

namespace rahmex {

// Results that no longer belong to the model's bars and nodes: ErgebnisseVorhanden false, the
// results along the bars and the load-step values emptied, the result commands off.
void VerwirfErgebnisse();

} // namespace rahmex
