/*
 * Holds one editor callback, which callers read or assign by reference.
 */
#include "rahmex/shell/SektraEditor.h"

namespace rahmex {

namespace {
std::function<void()> editor;
} // namespace

std::function<void()>& SektraMODAL() { return editor; }

} // namespace rahmex
