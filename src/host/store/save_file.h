// The SQLite file behind the store.
#pragma once

#include <stdexcept>

#include "host/store/store.h"

struct sqlite3;

namespace host {

class SaveError : public std::runtime_error {
public:
    SaveError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;  ///< SQLite's primary result code
};

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Takes the file for this app alone and reads it. A damaged file is set aside.
    SavedValues load();
    /// Writes or deletes the `changed` keys in one transaction.
    void write(const SavedValues& values, const std::set<std::string, std::less<>>& changed);
    void sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void open(const std::string& name, int flags);
    void open_for_writing();
    SavedValues read_all();
    SavedValues read_without_writing();
    void set_aside();
    void execute(const char* sql);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
    bool writable_ = false;
};

}  // namespace host
