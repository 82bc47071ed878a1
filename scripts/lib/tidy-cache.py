#!/usr/bin/env python3
"""tidy-cache.py ROOT BUILD CACHE [DIR...]: clang-tidy over the translation units of BUILD's
compile commands that lie under ROOT/DIR (each DIR), skipping those that an earlier run found
clean as they are now.

A unit counts as unchanged when all that clang-tidy reads of it is: its compile command, its
text after the preprocessor with the comments kept (every header it includes, and every NOLINT),
the .clang-tidy files and clang-tidy's version. Paths under ROOT and BUILD are taken out first, so
that another clone of the tree finds the same keys. CACHE holds one empty file per clean key.
Prints the findings and fails on any, as run-clang-tidy does; the log goes to BUILD/tidy.log."""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def command_of(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


# What the compiler writes besides the object: left out of the preprocessor's command, with the
# value that follows those that take one.
OUTPUT_FLAGS_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
OUTPUT_FLAGS = {"-c", "-MD", "-MMD"}


def preprocessor_command(args):
    """The unit's command with clang's preprocessor in place of the compiler: -E -C, to stdout."""
    out = ["clang++"]
    rest = iter(args[1:])
    for arg in rest:
        if arg in OUTPUT_FLAGS_WITH_VALUE:
            next(rest, None)
        elif arg not in OUTPUT_FLAGS:
            out.append(arg)
    return out + ["-E", "-C", "-Wno-everything", "-o", "-"]


def main():
    root, build, cache = (os.path.realpath(p) for p in sys.argv[1:4])
    dirs = [os.path.join(root, d) + os.sep for d in sys.argv[4:]] or [root + os.sep]
    os.makedirs(cache, exist_ok=True)
    entries = [e for e in json.load(open(os.path.join(build, "compile_commands.json")))
               if any(os.path.realpath(os.path.join(e["directory"], e["file"])).startswith(d) for d in dirs)]

    common = hashlib.sha256()
    common.update(subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout)
    # The tree's own .clang-tidy files, as git knows them: not the build folders' thousands of files.
    listed = subprocess.run(["git", "ls-files", "-z", "--", ".clang-tidy", "*/.clang-tidy"], cwd=root,
                            capture_output=True, check=True).stdout.split(b"\0")
    for name in sorted(n.decode() for n in listed if n):
        common.update(os.path.dirname(os.path.join(root, name)).replace(root, "@ROOT@").encode())
        common.update(open(os.path.join(root, name), "rb").read())

    def plain(data):
        return data.replace(build.encode(), b"@BUILD@").replace(root.encode(), b"@ROOT@")

    def key(entry):
        args = command_of(entry)
        # A compiler launcher (ccache) in front of the compiler changes nothing clang-tidy sees.
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        h = common.copy()
        h.update(plain(" ".join(args).encode()))
        done = subprocess.run(preprocessor_command(args), cwd=entry["directory"], capture_output=True)
        if done.returncode != 0:
            return None  # clang-tidy will say why
        h.update(plain(done.stdout))
        return h.hexdigest()

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        keys = list(pool.map(key, entries))
    todo = [(e, k) for e, k in zip(entries, keys) if k is None or not os.path.exists(os.path.join(cache, k))]
    log_path = os.path.join(build, "tidy.log")
    if not todo:
        open(log_path, "w").write("every unit as an earlier run found it clean\n")
        print(f"check-tidy: {len(entries)} units unchanged since they were found clean")
        return 0

    files = [os.path.realpath(os.path.join(e["directory"], e["file"])) for e, _ in todo]
    with open(log_path, "w") as log:
        done = subprocess.run(["run-clang-tidy", "-quiet", "-p", build, "-j", str(os.cpu_count() or 1)]
                              + ["^" + re.escape(f) + "$" for f in files], stdout=log, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        findings = sorted({line for line in open(log_path, errors="replace")
                           if re.search(r"(warning|error):", line)})
        sys.stderr.write("".join(findings) or open(log_path, errors="replace").read())
        sys.stderr.write(f"check-tidy: findings above (all of them in {log_path})\n")
        return 1
    for _, k in todo:
        if k is not None:
            open(os.path.join(cache, k), "w").close()
    print(f"check-tidy: {len(files)} units checked, {len(entries) - len(files)} unchanged since they were found clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
