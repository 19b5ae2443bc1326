// The start-up check of the Qt library the program runs with against the one it was built
// against.
#include "core/QtVersion.h"

#include <gtest/gtest.h>

using namespace cv;

// The table shows the rule: a running version passes when its first two numbers equal the built
// one's, and the third may differ or be missing ("6.4" runs). 14 is compared as a number, so
// "6.14.1" fails against "6.4.2", and an empty or non-numeric running version fails.
TEST(QtVersionMismatch, OnlyTheMajorAndMinorVersionMustAgree)
{
    struct Case {
        const char* running;
        const char* built;
        bool runs;
    } const cases[] = {
        { "6.4.2", "6.4.2", true },
        { "6.4.3", "6.4.2", true },
        { "6.4", "6.4.2", true },
        { "6.5.0", "6.4.2", false },
        { "6.14.1", "6.4.2", false },
        { "6.3.2", "6.4.2", false },
        { "7.4.2", "6.4.2", false },
        { "", "6.4.2", false },
        { "six.four", "6.4.2", false },
    };
    for (const Case& c : cases) {
        const std::optional<QString> problem
            = QtVersionMismatch(QString::fromLatin1(c.running), QString::fromLatin1(c.built));
        // QtVersionMismatch returns no value when the program may run and a message otherwise, so
        // a case runs exactly when the optional is empty.
        EXPECT_EQ(!problem.has_value(), c.runs) << c.running << " built against " << c.built;
    }
}

TEST(QtVersionMismatch, TheMessageNamesBothVersionsAndTheRemedy)
{
    // 6.5.1 differs from 6.4.2 in the second number, so a message must come back before its
    // wording is checked.
    const std::optional<QString> problem = QtVersionMismatch(QStringLiteral("6.5.1"), QStringLiteral("6.4.2"));
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QStringLiteral("Qt 6.4.2"))) << problem->toStdString();
    EXPECT_TRUE(problem->contains(QStringLiteral("Qt 6.5.1"))) << problem->toStdString();
    EXPECT_TRUE(problem->contains(QStringLiteral("Rebuild"))) << problem->toStdString();
}
