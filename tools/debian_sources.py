"""The Debian files the bundled data is made from. A script that needs one
stops with the package to install rather than make or check less than it
should: a dictionary built without its sources, or a check run without them,
would pass while the user gets less."""

import os
import sys


def require(who, package, *paths):
    """Exits (status 1) naming the missing files and the Debian package that holds them."""
    missing = [path for path in paths if not os.path.exists(path)]
    if missing:
        sys.exit(f"{who}: {', '.join(missing)} missing: install the Debian package {package} "
                 "(scripts/packages.txt lists what the build needs)")


def freedict(who, base, package):
    require(who, package, base + ".index", base + ".dict.dz")


def wordnet(who, folder, *names):
    require(who, "wordnet-base", *(os.path.join(folder, name) for name in names))


def hunspell_ar(who, folder):
    require(who, "hunspell-ar", os.path.join(folder, "ar.aff"), os.path.join(folder, "ar.dic"))
