#!/usr/bin/env python3
"""Writes a compilation database for clang-tidy from the checked build's one.

The build uses the cross compiler with a precompiled header; clang reads neither that header nor a few of gcc's
flags, so each command is given to clang for the same target, with the header's source forced in instead.
"""
import json
import shlex
import subprocess
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
source, target = Path(sys.argv[1]), Path(sys.argv[2])
dropped = {"-fno-keep-inline-dllexport", "-Wa,-mbig-obj", "-Winvalid-pch", "-Werror", "-g1"}


def standard_library_folders(compiler):
    """The C++ library's header folders of the cross compiler, which clang does not find by itself."""
    listing = subprocess.run([compiler, "-xc++", "-E", "-v", "-"], input="", capture_output=True, text=True).stderr
    folders = listing.split("#include <...> search starts here:")[1].split("End of search list.")[0].split()
    return [folder for folder in folders if "/include/c++" in folder]


entries = []
library = None
for entry in json.loads(source.read_text()):
    if not entry["file"].endswith(".cpp") or "cmake_pch" in entry["file"]:
        continue
    words = shlex.split(entry["command"])
    if library is None:
        library = [word for folder in standard_library_folders(words[0]) for word in ("-isystem", folder)]
    arguments = ["clang++", "--target=x86_64-w64-mingw32", *library]
    index = 1
    while index < len(words):
        word = words[index]
        if word == "-include":
            arguments += ["-include", str(root / "cmake/Precompiled.h")]
            index += 2
            continue
        if word not in dropped and not word.startswith("-fsanitize"):
            arguments.append(word)
        index += 1
    entries.append({"directory": entry["directory"], "file": entry["file"], "arguments": arguments})

target.parent.mkdir(parents=True, exist_ok=True)
target.write_text(json.dumps(entries, indent=1))
