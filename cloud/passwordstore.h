#pragma once

#include <QString>

#include <functional>
#include <memory>

// The remembered passwords of the sign-in, kept in the desktop's secret store
// under the login they belong to. Every call answers when the store has
// answered; a store that is not there (no secret service on this desktop)
// refuses every call, so that only the login is remembered.
class PasswordStore
{
public:
    using Factory = std::function<std::unique_ptr<PasswordStore>()>;

    virtual ~PasswordStore();

    // The store of this desktop (or the one a test set with setFactory).
    static std::unique_ptr<PasswordStore> create();
    // Replaces the store that create() makes; an empty factory restores the
    // desktop's own.
    static void setFactory(const Factory &factory);

    // Stores the password of login; false when the store refused it.
    virtual bool writePassword(const QString &login, const QString &password) = 0;
    // The password of login; false (and *password empty) when there is none or
    // the store cannot be reached.
    virtual bool readPassword(const QString &login, QString *password) = 0;
    // Forgets the password of login; false when the store refused it.
    virtual bool deletePassword(const QString &login) = 0;
    // Whether this desktop has a store that can keep passwords at all.
    virtual bool isAvailable() = 0;
};

// The desktop's secret store (Secret Service or KWallet, through QtKeychain).
std::unique_ptr<PasswordStore> createKeychainPasswordStore();
