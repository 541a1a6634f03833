#pragma once
// The clipboard of a Qt application as the core's clipboard. Loading this library installs
// it; a program that names nothing else of the library installs it with this call.

namespace stavora {

void InstallQtClipboard();

} // namespace stavora
