#!/usr/bin/env python3
"""Runs the test suite over small faults put into the tree, one at a time.

    tools/mutants.py PATCH_DIR [--work DIR] [--jobs 3] [--build-jobs 4]

Each file in PATCH_DIR (*.patch or *.diff, in name order) is one fault: a
patch that applies with `git apply` at the top of the tree. Lines before the
diff are free text; a line "Tests: REGEX" names the ctest tests of the
touched area, run first so that a caught fault is known fast: the Lua tests
among them after building only their runner, then the others after the whole
build. Only when those all pass does the whole suite run.

The faults go into a clean clone of the source tree's HEAD kept in
WORK/tree, built in WORK/tree/build (an incremental build per fault); the
tree is reset after each. At the end it reports, per fault, whether it was caught
(with the tests that failed), survived, did not apply or did not build, and
writes the same to WORK/report.txt. Not run by CI: a full suite per fault
takes minutes.
"""

import argparse
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(args, cwd=None, log=None, timeout=None):
    """Runs a command; answers (exit code, output)."""
    try:
        done = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, errors="replace", timeout=timeout)
        output, code = done.stdout, done.returncode
    except subprocess.TimeoutExpired as expired:
        output = (expired.stdout or b"").decode("utf-8", "replace") if isinstance(expired.stdout, bytes) \
            else (expired.stdout or "")
        output, code = output + "\n[timed out]\n", -1
    if log:
        with open(log, "a", encoding="utf-8") as f:
            f.write("$ " + " ".join(args) + "\n" + output + "\n")
    return code, output


def header_tests(path):
    """The "Tests:" regex in the free text before the diff, or None."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(("diff ", "--- ")):
                break
            m = re.match(r"\s*Tests:\s*(.+?)\s*$", line)
            if m:
                return m.group(1)
    return None


def failed_tests(output):
    """The names that ctest lists under "The following tests FAILED"."""
    names, listing = [], False
    for line in output.splitlines():
        if "The following tests FAILED" in line:
            listing = True
        elif listing:
            m = re.match(r"\s*\d+\s*-\s*(\S+)", line)
            if m:
                names.append(m.group(1))
            elif line.strip():
                break
    return names


class Runner:
    def __init__(self, options):
        self.o = options
        self.tree = os.path.join(options.work, "tree")
        # The build sits where a worktree's does, so the compiler cache serves
        # the files no fault touches from any other build of the project.
        self.build = os.path.join(self.tree, "build")
        self.log = os.path.join(options.work, "log.txt")

    def prepare(self):
        os.makedirs(self.o.work, exist_ok=True)
        head = subprocess.check_output(["git", "-C", self.o.source, "rev-parse", "HEAD"], text=True).strip()
        if not os.path.isdir(os.path.join(self.tree, ".git")):
            subprocess.check_call(["git", "clone", "-q", "--no-checkout", self.o.source, self.tree])
        subprocess.check_call(["git", "-C", self.tree, "fetch", "-q", self.o.source, head])
        subprocess.check_call(["git", "-C", self.tree, "checkout", "-q", "-f", "--detach", head])
        subprocess.check_call(["git", "-C", self.tree, "clean", "-q", "-fd"])
        print(f"tree at {head[:10]} in {self.tree}", flush=True)
        code, output = run(["cmake", "-S", self.tree, "-B", self.build] + self.o.cmake_arg, log=self.log)
        if code != 0 or not self.compile():
            sys.exit("the clean tree does not configure or build; see " + self.log)

    def reset(self):
        subprocess.check_call(["git", "-C", self.tree, "reset", "-q", "--hard"])
        subprocess.check_call(["git", "-C", self.tree, "clean", "-q", "-fd"])

    def compile(self, target=None):
        args = ["cmake", "--build", self.build, f"-j{self.o.build_jobs}"]
        if target:
            args += ["--target", target]
        code, _ = run(args, log=self.log)
        return code == 0

    def names(self, regex):
        """The tests whose names match the regex."""
        _, output = run(["ctest", "--test-dir", self.build, "-N", "-R", regex])
        return [m.group(1) for m in re.finditer(r"Test\s+#\d+:\s+(\S+)", output)]

    def ctest(self, regex=None, names=None):
        args = ["ctest", "--test-dir", self.build, f"-j{self.o.jobs}", "--timeout", str(self.o.timeout),
                "--no-tests=error"]
        if names is not None:
            regex = "^(" + "|".join(re.escape(n) for n in names) + ")$"
        if regex:
            args += ["-R", regex]
        if self.o.exclude:
            args += ["-E", self.o.exclude]
        code, output = run(args, log=self.log)
        names = failed_tests(output)
        if code != 0 and not names:
            names = ["(ctest: " + (output.strip().splitlines() or ["no output"])[-1] + ")"]
        return names

    def one(self, patch):
        name = os.path.basename(patch)
        with open(self.log, "a", encoding="utf-8") as f:
            f.write(f"\n==== {name}\n")
        self.reset()
        code, output = run(["git", "-C", self.tree, "apply", os.path.abspath(patch)], log=self.log)
        if code != 0:
            return "does not apply", output.strip().splitlines()[:1]
        try:
            area = header_tests(patch)
            named = self.names(area) if area else []
            # First the Lua tests of the area, with only their runner built;
            # the other test programs may still be those of the clean tree.
            lua = [n for n in named if n.startswith(self.o.fast_prefix)]
            if lua:
                if not self.compile(self.o.fast_target):
                    return "does not build", []
                failed = self.ctest(names=lua)
                if failed:
                    return "caught", failed
            if not self.compile():
                return "does not build", []
            rest = [n for n in named if n not in lua]
            if rest:
                failed = self.ctest(names=rest)
                if failed:
                    return "caught", failed
            if self.o.area_only and area:
                return "survived (area)", []
            failed = self.ctest()
            return ("caught", failed) if failed else ("survived", [])
        finally:
            self.reset()

    def all(self):
        patches = sorted(os.path.join(self.o.patches, p) for p in os.listdir(self.o.patches)
                         if p.endswith((".patch", ".diff")))
        if self.o.only:
            patches = [p for p in patches if re.search(self.o.only, os.path.basename(p))]
        self.prepare()
        results = []
        for i, patch in enumerate(patches, 1):
            start = time.time()
            verdict, tests = self.one(patch)
            results.append((os.path.basename(patch), verdict, tests))
            shown = ", ".join(tests[:6]) + (" ..." if len(tests) > 6 else "")
            print(f"[{i}/{len(patches)}] {os.path.basename(patch)}: {verdict} {shown} ({time.time() - start:.0f} s)",
                  flush=True)
        self.compile()  # leave the build matching the clean tree
        lines = [f"{name}: {verdict}" + (" by " + ", ".join(tests) if tests else "")
                 for name, verdict, tests in results]
        caught = sum(1 for _, verdict, _ in results if verdict == "caught")
        lines.append(f"{caught} of {len(results)} caught")
        survivors = [name for name, verdict, _ in results if verdict.startswith("survived")]
        if survivors:
            lines.append("survived: " + " ".join(survivors))
        with open(os.path.join(self.o.work, "report.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print("\n".join(lines))
        return 1 if survivors else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("patches", help="folder of patch files, one fault each")
    parser.add_argument("--source", default=ROOT, help="the git tree whose HEAD the faults go into")
    parser.add_argument("--work", default=os.path.join(ROOT, "build-mutants"),
                        help="folder for the clean clone, its build, the log and the report")
    parser.add_argument("--jobs", type=int, default=3, help="tests at once")
    parser.add_argument("--build-jobs", type=int, default=4, help="compiler jobs")
    parser.add_argument("--timeout", type=int, default=300, help="seconds a test may take")
    parser.add_argument("--exclude", help="ctest -E regex of tests to leave out (a flaky one)")
    parser.add_argument("--only", help="regex of the patch file names to run")
    parser.add_argument("--area-only", action="store_true",
                        help="run only the tests a patch names (a survivor there is not yet one of the suite)")
    parser.add_argument("--fast-target", default="morrowgate-test",
                        help="the target that runs the tests named by --fast-prefix, built alone first")
    parser.add_argument("--fast-prefix", default="lua/", help="names of the tests that the fast target runs")
    parser.add_argument("--cmake-arg", action="append", default=[], help="an argument for configuring the build")
    sys.exit(Runner(parser.parse_args()).all())


if __name__ == "__main__":
    main()
