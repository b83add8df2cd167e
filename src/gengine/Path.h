#ifndef HEADER_PATH_H
#define HEADER_PATH_H

// A file name on disk, and the lookup of data files. A data file is named
// relative to a data root ("script/init.lua") and looked up in the user
// directory before the system directory, its localised variant
// (name__cs.ext for the language cs) before the plain one. The two roots
// and the language are handed in by whoever reads the options (the option
// agent, whenever "systemdir", "userdir" or "lang" change), so every
// lookup uses the values in force; until then both roots are empty (the
// current folder) and no language is set.

#include <string>

class Path {
    private:
        std::string m_path;
        explicit Path(const std::string &native)
            : m_path(native) {}
    public:
        /** The name as it is on disk. */
        static Path nativePath(const std::string &native) { return Path(native); }
        const std::string &getNative() const { return m_path; }
        bool exists() const;

        /** The roots of the data lookups: the shipped data and the player's. */
        static void setDataDirs(const std::string &system, const std::string &user);
        /** The language of localised lookups; "" or "en" for the plain files. */
        static void setLanguage(const std::string &lang);

        static Path dataUserPath(const std::string &file);
        static Path dataSystemPath(const std::string &file);
        /** The file to read: user directory first; the system path when neither exists. */
        static Path dataReadPath(const std::string &file);
        /**
         * The file to write: an existing user file, or a new empty one with its
         * directories. Writes never go anywhere else (least of all into the
         * system data): throws PathException "cannot write file" when the
         * user file cannot be made.
         */
        static Path dataWritePath(const std::string &file);

        /** file with "__" + lang before its extension; unchanged for en or no extension. */
        static std::string localizePath(const std::string &file);
        /** dir joined with the localised file when it exists, else with the plain file. */
        static Path constructPath(const std::string &dir, const std::string &file);
};

#endif
