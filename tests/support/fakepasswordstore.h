#pragma once

#include "cloud/passwordstore.h"

#include <QHash>
#include <QString>

// An in-memory secret store for tests. install() makes every PasswordStore
// that the program creates use the shared entries below; available = false
// plays a desktop without a secret store (every call refused).
class FakePasswordStore : public PasswordStore
{
public:
    static void install();
    static void uninstall();

    static QHash<QString, QString> &entries();
    static bool &available();

    bool writePassword(const QString &login, const QString &password) override;
    bool readPassword(const QString &login, QString *password) override;
    bool deletePassword(const QString &login) override;
    bool isAvailable() override { return available(); }
};
