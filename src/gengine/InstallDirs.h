#ifndef HEADER_INSTALLDIRS_H
#define HEADER_INSTALLDIRS_H

// Where an installed game finds its data and keeps the player's files. The
// data lies at a fixed place relative to the program (bin/../share/tidepool
// for the install prefix the build was made for), so a package unpacked
// under any root still finds it; a program in the build tree finds none and
// keeps the defaults of the source tree. The player's files go to
// $XDG_DATA_HOME/tidepool, or ~/.local/share/tidepool when that is unset.

#include <string>

class InstallDirs {
    public:
        /** The running program's own path; "" when the system does not say. */
        static std::string programPath();
        /**
         * The installed data folder beside the program at programPath, ""
         * when there is none (no script/init.lua there).
         */
        static std::string installedData(const std::string &programPath);
        /**
         * The player's folder from the environment's XDG_DATA_HOME and HOME
         * (either may be null); relative values are ignored as the desktop
         * conventions ask; "" when neither gives a folder.
         */
        static std::string userData(const char *xdgDataHome, const char *home);
        /** userData of this process's environment, falling back to the password entry's home. */
        static std::string userData();
};

#endif
