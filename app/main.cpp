#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Brevont KV"));
    QApplication app(argc, argv);
    return app.exec();
}
