#pragma once
// A keyring in memory. Every test program installs one at start, so no test reaches the user's
// keyring; a test that looks at what was kept installs its own.
#include "platform/PasswordStore.h"

#include <QString>

#include <map>

class MemoryPasswordStore final : public tnx::PasswordStore {
public:
    // The keyring's content; shared with the test that installed the store.
    struct Contents {
        std::map<QString, QString> entries;
        bool answers = true; // false: behaves as if no keyring service answered
        int calls = 0;
    };

    explicit MemoryPasswordStore(Contents& contents) : c_(contents) {}

    bool store(const QString& key, const QString& secret) override
    {
        ++c_.calls;
        if (!c_.answers)
            return false;
        c_.entries[key] = secret;
        return true;
    }

    bool load(const QString& key, QString& secret) override
    {
        ++c_.calls;
        if (!c_.answers)
            return false;
        const auto it = c_.entries.find(key);
        if (it == c_.entries.end())
            return false;
        secret = it->second;
        return true;
    }

    bool remove(const QString& key) override
    {
        ++c_.calls;
        if (!c_.answers)
            return false;
        c_.entries.erase(key);
        return true;
    }

private:
    Contents& c_;
};

// The keyring of tests that do not look at it.
inline MemoryPasswordStore::Contents& idleKeyring()
{
    static MemoryPasswordStore::Contents contents;
    return contents;
}
