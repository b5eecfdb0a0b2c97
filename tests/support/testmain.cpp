// The main of every folder's test program.
//
//   tst_<folder>                      every class, each in a fresh temporary current directory
//   tst_<folder> Class                one class
//   tst_<folder> Class::function      one function of one class (Qt Test's other options follow)
//   tst_<folder> -classes             the names of the classes, one a line
//   tst_<folder> [Class] -functions   the test functions of every class (or of one), as Class::function()
//
// "-o file,format" writes one result file per class: the class name goes in place of "%c", or in
// front of the file's extension when the name has no "%c". A relative name is taken from the
// folder the command was started in, not from the class's temporary folder.
#include "platform/browserview.h"
#include "platform/localpages.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace testing_support
{
std::vector<std::pair<const char *, TestFactory>> &Registry()
{
    static std::vector<std::pair<const char *, TestFactory>> registry;
    return registry;
}
} // namespace testing_support

namespace
{
QString OutputFor(const QString &option, const QString &className, const QDir &start)
{
    const qsizetype comma = option.lastIndexOf(QLatin1Char(','));
    QString file = comma < 0 ? option : option.left(comma);
    const QString format = comma < 0 ? QString() : option.mid(comma);
    if (file == QLatin1String("-"))
        return option;
    if (file.contains(QLatin1String("%c"))) {
        file.replace(QLatin1String("%c"), className);
    } else {
        const QFileInfo info(file);
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        file = file.left(file.size() - suffix.size()) + QLatin1Char('-') + className + suffix;
    }
    return start.absoluteFilePath(file) + format;
}

// What Qt Test runs as a test function: a private slot without arguments that is not a data
// function or one of the set-up and clean-up slots.
bool IsTestFunction(const QMetaMethod &method)
{
    static const QByteArrayList kFrame = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    const QByteArray name = method.name();
    return method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
           method.parameterCount() == 0 && !name.endsWith("_data") && !kFrame.contains(name);
}

void PrintFunctions(const QObject &test, const char *className)
{
    const QMetaObject *meta = test.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
        if (IsTestFunction(meta->method(i)))
            std::printf("%s::%s()\n", className, meta->method(i).name().constData());
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PrepareSoftwareDrawing();
    RegisterLocalPageScheme();
    QApplication app(argc, argv);
    SoftwareDrawingReady();
    // The editor checks what it draws, reads and edits (its warnings fail a test: editorwarnings.h).
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.editor.debug=true"));

    QStringList args = app.arguments();
    QString onlyClass;
    QString onlyFunction;
    if (args.size() > 1 && args[1] == QLatin1String("-classes")) {
        for (const auto &entry : testing_support::Registry())
            std::printf("%s\n", entry.first);
        return 0;
    }
    if (args.size() > 1 && !args[1].startsWith(QLatin1Char('-'))) {
        const QString selector = args.takeAt(1);
        const qsizetype sep = selector.indexOf(QLatin1String("::"));
        onlyClass = sep < 0 ? selector : selector.left(sep);
        onlyFunction = sep < 0 ? QString() : selector.mid(sep + 2);
    }
    // Qt Test lists the functions of the first class it runs and ends the program there.
    const bool listFunctions = args.contains(QLatin1String("-functions"));

    const QDir start(QDir::currentPath());
    int failures = 0;
    bool found = false;
    for (auto &[name, factory] : testing_support::Registry()) {
        const QString className = QString::fromLatin1(name);
        if (!onlyClass.isEmpty() && className != onlyClass)
            continue;
        found = true;
        if (listFunctions) {
            const std::unique_ptr<QObject> test(factory());
            PrintFunctions(*test, name);
            continue;
        }
        QStringList classArgs = args;
        for (qsizetype i = 1; i + 1 < classArgs.size(); ++i)
            if (args[i] == QLatin1String("-o"))
                classArgs[i + 1] = OutputFor(args[i + 1], className, start);
        if (!onlyFunction.isEmpty())
            classArgs.insert(1, onlyFunction);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), classArgs);
        QDir::setCurrent(start.path());
    }
    if (!found) {
        std::fprintf(stderr, "no test class named %s\n", qPrintable(onlyClass));
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
