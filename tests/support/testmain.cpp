#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace testing_support {
std::vector<std::pair<const char *, TestFactory>> &Registry()
{
    static std::vector<std::pair<const char *, TestFactory>> registry;
    return registry;
}
} // namespace testing_support

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString start = QDir::currentPath();
    int failures = 0;
    for (auto &[name, factory] : testing_support::Registry()) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
        QDir::setCurrent(start);
    }
    return failures == 0 ? 0 : 1;
}
