#include <QCoreApplication>
#include <gtest/gtest.h>

// The service and the client run on the application object's event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
