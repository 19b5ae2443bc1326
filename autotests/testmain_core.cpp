// GoogleTest entry point of the logic tests: a Qt Core application only, so a logic test
// that needs a widget cannot build.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
