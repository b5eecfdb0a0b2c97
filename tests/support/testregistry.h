#pragma once
// Every test class of a folder registers itself here; the folder's one executable runs them all,
// each in a fresh temporary current directory.
#include <QObject>
#include <functional>
#include <vector>

namespace testing_support
{
using TestFactory = std::function<QObject *()>;
std::vector<std::pair<const char *, TestFactory>> &Registry();
struct Registrar {
    Registrar(const char *name, TestFactory f) { Registry().emplace_back(name, std::move(f)); }
};
} // namespace testing_support

#define QV_REGISTER_TEST(Class)                                                                                        \
    static testing_support::Registrar qv_registrar_##Class(#Class, [] { return new Class; });

// A class that needs a real desktop (a window manager deciding what is active and what stays
// above): CTest runs it through scripts/run-on-desktop.sh; elsewhere it skips.
#define QV_REGISTER_DESKTOP_TEST(Class) QV_REGISTER_TEST(Class)

// A class that needs an X server without a window manager (nothing but the program decides which
// window stays above): CTest runs it through scripts/run-on-desktop.sh --no-window-manager.
#define QV_REGISTER_BARE_DESKTOP_TEST(Class) QV_REGISTER_TEST(Class)
