/*
 * Keeps logins and passwords in one static hash that all instances share, so a password written
 * through one store object can be read or deleted through another, and a test can look into it
 * directly.
 */
#include "tests/support/fakepasswordstore.h"

void FakePasswordStore::install()
{
    entries().clear();
    available() = true;
    PasswordStore::setFactory([] { return std::make_unique<FakePasswordStore>(); });
}

void FakePasswordStore::uninstall()
{
    PasswordStore::setFactory(PasswordStore::Factory());
    entries().clear();
}

QHash<QString, QString> &FakePasswordStore::entries()
{
    static QHash<QString, QString> stored;
    return stored;
}

bool &FakePasswordStore::available()
{
    static bool on = true;
    return on;
}

bool FakePasswordStore::writePassword(const QString &login, const QString &password)
{
    if (!available())
        return false;
    entries().insert(login, password);
    return true;
}

bool FakePasswordStore::readPassword(const QString &login, QString *password)
{
    // Cleared before any check, so that a refused call or an unknown login leaves the caller an
    // empty string and not an old value.
    if (password)
        password->clear();
    if (!available() || !entries().contains(login))
        return false;
    if (password)
        *password = entries().value(login);
    return true;
}

bool FakePasswordStore::deletePassword(const QString &login)
{
    if (!available())
        return false;
    entries().remove(login);
    return true;
}
