#pragma once

// The spring list, the spring-law editor, the spring assistant and the spring placement
// dialog in the program's window register.
namespace rahmex {

void RegistriereFederfenster();
void EntferneFederfenster();

} // namespace rahmex
