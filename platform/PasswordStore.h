#pragma once
// Secrets the program must not write into league files (the upload password) are kept in the
// user's keyring. Callers see a synchronous store; tests install an in-memory one so that no
// test ever reaches a real keyring.
#include <QString>

#include <memory>

namespace tnx {

class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // True when the secret is kept under `key`.
    virtual bool store(const QString& key, const QString& secret) = 0;
    // True with the secret when one is kept under `key`; false when none is or the store does
    // not answer.
    virtual bool load(const QString& key, QString& secret) = 0;
    // True when nothing is kept under `key` any more.
    virtual bool remove(const QString& key) = 0;
};

// The store in use: the user's keyring unless another one was installed.
PasswordStore& passwordStore();
// Installs `store` (tests); an empty pointer puts the keyring back.
void setPasswordStore(std::unique_ptr<PasswordStore> store);

// The user's keyring through QtKeychain. Where no keyring service answers every call fails at
// once and nothing is kept anywhere else (no plain-text fallback).
std::unique_ptr<PasswordStore> makeKeyringPasswordStore();

} // namespace tnx
