"""Shared pieces of the packaging tests: the project's folders, the application ID, and running a
program with the source and build trees out of its reach."""

import os
import subprocess

BUILD_DIR = os.path.realpath(os.environ["PRIMITIVA_BUILD_DIR"])
SOURCE_DIR = os.path.realpath(os.path.join(os.environ["PRIMITIVA_SOURCE_DATA"], os.pardir))
CLI = os.environ["PRIMITIVA_CLI"]

APP_ID = "com.korvane.primitiva"
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def run_tool(*args, **kwargs):
    """Runs a system tool and returns its completed process (output captured as text)."""
    return subprocess.run(list(args), capture_output=True, text=True, timeout=600, **kwargs)


def project_version():
    """The project version as the built command-line tool reports it."""
    result = run_tool(CLI, "--version")
    assert result.returncode == 0, result.stderr
    name, version = result.stdout.split()
    assert name == "primitiva-cli", result.stdout
    return version


def is_within(path, folder):
    path, folder = os.path.realpath(path), os.path.realpath(folder)
    return path == folder or path.startswith(folder + os.sep)


# Mounts an empty file system over each folder named before "--", checks that each now looks
# empty, then becomes the command after "--". Runs in a mount namespace of its own, so only the
# command sees the folders hidden.
_HIDE_SCRIPT = r"""
set -e
while [ "$1" != "--" ]; do
  mount -t tmpfs -o mode=0755,size=64k primitiva-hidden "$1"
  if [ -n "$(ls -A "$1")" ]; then echo "still visible: $1" >&2; exit 97; fi
  shift
done
shift
exec "$@"
"""


def hidden_trees_command(command):
    """The command line that runs `command` with the source and build trees replaced by empty
    folders, so that any look into them fails. The deeper folder is covered first, so that one
    tree inside the other works too."""
    trees = sorted({SOURCE_DIR, BUILD_DIR}, key=len, reverse=True)
    unshare = ["unshare", "--mount"]
    if os.geteuid() != 0:
        unshare.append("--map-root-user")
    return [*unshare, "--", "sh", "-c", _HIDE_SCRIPT, "hide", *trees, "--", *command]
