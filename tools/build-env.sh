# Shared by the build and test scripts: job count, software OpenGL and a virtual display.
# Paths are the project's own, wherever the sourcing shell stands.
zuvo_project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZUVO_JOBS=${ZUVO_JOBS:-$(nproc)}
export LIBGL_ALWAYS_SOFTWARE=1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Clones and work trees of the project in other folders share the cache: paths inside the tree are
# hashed relative to it, and the build folder's path is left out of the hash.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$zuvo_project}
export CCACHE_NOHASHDIR=1
# Precompiled headers are cached too: their time stamps and the macros they define are left out of
# the hash (the build gives them the same flags as the sources that use them).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}

# Runs a command with a display: the current one when there is one, else a fresh Xvfb.
with_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
  fi
}

# Sanitizer builds: leaks inside system libraries are not the game's.
export LSAN_OPTIONS="suppressions=$zuvo_project/tools/lsan-suppressions.txt:print_suppressions=0"
