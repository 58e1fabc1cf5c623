/*
 * Chooses the store at each create() call: the factory from setFactory() while one is set, else
 * the desktop's keychain store.
 */
#include "cloud/passwordstore.h"

namespace {

PasswordStore::Factory &storeFactory()
{
    static PasswordStore::Factory factory;
    return factory;
}

} // namespace

PasswordStore::~PasswordStore() = default;

std::unique_ptr<PasswordStore> PasswordStore::create()
{
    const Factory &factory = storeFactory();
    return factory ? factory() : createKeychainPasswordStore();
}

void PasswordStore::setFactory(const Factory &factory)
{
    storeFactory() = factory;
}
