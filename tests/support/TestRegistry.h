/*
 * Gathers a factory for each test class while static objects are initialised, then lets main build
 * and run the classes one after another. QUORVANE_TEST adds a class from its own source file, and
 * one of the two main macros, used once per executable, makes the application object and calls
 * RunRegisteredTests. The failures of the classes are added up into the exit status.
 */
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// Several Qt Test classes in one executable: each registers itself, and the
// executable's main runs them all.
namespace quorvane::test {

using TestFactory = std::function<QObject*()>;

inline std::vector<TestFactory>& TestRegistry()
{
    // Built on first use, so a registration from any source file finds the list ready, whatever
    // order the static objects start in.
    static std::vector<TestFactory> factories;
    return factories;
}

struct RegisterTest {
    explicit RegisterTest(TestFactory f) { TestRegistry().push_back(std::move(f)); }
};

// "test Class [options] [functions]" runs one class; without a class name all run.
inline int RunRegisteredTests(int argc, char** argv)
{
    QString only;
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        for (const TestFactory& make : TestRegistry()) {
            // The class name is known only from an instance, so looking for it constructs every
            // test class once; costly set-up belongs in initTestCase, not in a constructor.
            std::unique_ptr<QObject> test(make());
            if (QLatin1String(test->metaObject()->className()) == QLatin1String(argv[1]))
                only = QLatin1String(argv[1]);
        }
        // qExec would take the class name for a test function, so "test SceneStepsTest
        // subtleSteps" becomes "test subtleSteps". A name that matches no class stays, and is
        // passed to every class as a function name.
        if (!only.isEmpty())
            args.erase(args.begin() + 1);
    }
    int failures = 0;
    for (const TestFactory& make : TestRegistry()) {
        std::unique_ptr<QObject> test(make());
        if (!only.isEmpty() && QLatin1String(test->metaObject()->className()) != only)
            continue;
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures;
}

}  // namespace quorvane::test

// Class is pasted into a variable name, so it must be a plain identifier without a namespace.
#define QUORVANE_TEST(Class)                                                                       \
    static quorvane::test::RegisterTest register_##Class([] { return new Class; });

#define QUORVANE_TEST_MAIN_CORE                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        return quorvane::test::RunRegisteredTests(argc, argv);                                     \
    }

// For tests that use widgets, which need a QApplication. It is made first because it removes the
// options it knows, such as -platform, from argc and argv before the class name is looked for.
#define QUORVANE_TEST_MAIN_GUI                                                                     \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        return quorvane::test::RunRegisteredTests(argc, argv);                                     \
    }
