#pragma once
// Connects the shared helpers to the managers they read (units, localized texts) and sets up
// the labels' inline pictures. Installed once at start-up; each source finds its manager
// through Instance on every call.
namespace skyvane {

void InstallCoreSources();

}  // namespace skyvane
