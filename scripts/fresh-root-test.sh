#!/bin/sh
# Checks that the README's two commands work on a machine that has nothing but a minimal
# Debian 12: each runs as root in its own fresh copy of a bookworm "minbase" root.
#
#   test: ./scripts/setup.sh && make test                        (exactly as the README has it)
#   run:  ./scripts/setup.sh && make run  under xvfb-run; the program's window has to appear
#         and stay up for a few seconds, then the program is stopped by its PID.
#
# usage: scripts/fresh-root-test.sh [--only test|run] [--keep]
#   --only test|run  run one of the two checks (default: both)
#   --keep           keep the unpacked roots and print where they are (for debugging)
#
# Needs root (chroot, mounts, namespaces) and the network (it installs the packages in the
# roots). What it does:
#   - The root is made with mmdebstrap (installed when missing) from this machine's own
#     Debian sources and kept as a tarball in $KNIFE_FRESH_ROOT_CACHE
#     (/var/cache/knife-edge-fresh-root); it is made again when older than a week or when
#     the sources change.
#   - Every check unpacks the tarball into a scratch folder, copies in what HEAD of this
#     clone holds (git archive: only what is committed) and runs inside
#     `unshare --mount --pid --fork`, so no mount and no process outlives it.
#   - The downloaded .deb files are kept in the cache folder and shared between runs, so the
#     same packages are not downloaded again and again; they are still installed afresh in
#     every root.
# Logs are kept in build/fresh-root/ of this clone. On a failure the script prints the
# failing step's last lines and exits non-zero.
set -eu

# The part that runs inside the new namespaces, as their PID 1 (see in_root below): mounts
# what a booted system has, then runs SCRIPT in the chroot, in the project folder, with a
# clean environment and ARGS as its $1, $2, ...
#   usage: fresh-root-test.sh --inside ROOT ARCHIVES PROJECT SCRIPT [ARGS...]
if [ "${1:-}" = --inside ]; then
  root=$2 archives=$3 project=$4 script=$5
  shift 5
  mount --make-rprivate /
  mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  mount -t tmpfs -o nosuid,nodev,mode=1777 tmpfs "$root/dev/shm"
  mount -t tmpfs -o nosuid,nodev,mode=1777 tmpfs "$root/tmp"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  # The root shares this machine's network namespace, and with it the abstract sockets of
  # its X servers, but has a /tmp of its own: mark the displays in use here so that
  # xvfb-run -a in the root passes them over.
  {
    for lock in /tmp/.X*-lock; do
      [ -e "$lock" ] && printf '%s\n' "$lock" | sed 's/^\/tmp\/\.X\([0-9]*\)-lock$/\1/'
    done
    sed -n 's/.*@\/tmp\/\.X11-unix\/X\([0-9]*\)$/\1/p' /proc/net/unix
  } | sort -u | while read -r display; do
    : >"$root/tmp/.X$display-lock"
  done
  rc=0
  chroot "$root" /usr/bin/env -i HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/sh -c "cd '$project' || exit 1
$script" sh "$@" || rc=$?
  exit "$rc"
fi

suite=bookworm
only=
keep=no
while [ $# -gt 0 ]; do
  case $1 in
    --only)
      [ $# -ge 2 ] || { echo "usage: $0 [--only test|run] [--keep]" >&2; exit 2; }
      only=$2
      shift 2
      ;;
    --only=*) only=${1#--only=}; shift ;;
    --keep) keep=yes; shift ;;
    -h|--help) sed -n '2,/^set -eu/{/^set -eu/d;s/^# \{0,1\}//;p;}' "$0"; exit 0 ;;
    *) echo "usage: $0 [--only test|run] [--keep]" >&2; exit 2 ;;
  esac
done
case $only in
  ''|test|run) ;;
  *) echo "$0: --only takes test or run, not '$only'" >&2; exit 2 ;;
esac

say() { echo "fresh-root: $*"; }
fail() {
  echo "fresh-root: FAIL: $*" >&2
  exit 1
}
now() { date +%s; }

[ "$(id -u)" -eq 0 ] || fail "run as root: the check needs chroot, mounts and namespaces"
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${KNIFE_FRESH_ROOT_CACHE:-/var/cache/knife-edge-fresh-root}
tarball=$cache/$suite-minbase.tar
archives=$cache/archives
logs=$repo/build/fresh-root
project=/root/knife-edge  # where the project is copied to in a root

# The commands under test, read from the README so the check follows it.
readme_command() {
  cmd=$(sed -n "s/^\(\.\/scripts\/setup\.sh && make $1\)\( .*\)\{0,1\}$/\1/p" "$repo/README.md" \
    | head -n 1)
  [ -n "$cmd" ] || fail "README.md has no line starting with './scripts/setup.sh && make $1'"
  printf '%s\n' "$cmd"
}
test_command=$(readme_command test)
run_command=$(readme_command run)

git -C "$repo" rev-parse --verify -q HEAD >/dev/null \
  || fail "$repo is not a git clone with a commit; the check copies in what HEAD holds"
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  say "note: uncommitted changes are not part of the check; it copies in HEAD only"
fi

# One run at a time: the tarball and the download cache are shared. The lock is released
# when the script ends.
mkdir -p "$cache" "$archives/partial"
exec 9>"$cache/lock"
if ! flock -n 9; then
  say "waiting for another run to end"
  flock 9
fi

# Clean-up: the scratch folder with the roots, and the namespace of a check that is still
# running when the script is interrupted. (The mounts exist only inside that namespace; from
# here a root is a plain folder tree, so removing it cannot reach the machine's /dev or /sys.)
work=
check_pid_file=
rooted_in_work() {
  for process in /proc/[0-9]*; do
    case $(readlink "$process/root" 2>/dev/null) in "$work"/*) return 0 ;; esac
  done
  return 1
}
cleanup() {
  if [ -n "$check_pid_file" ] && [ -s "$check_pid_file" ]; then
    # unshare ignores INT and TERM while it waits for its child, so it gets KILL; its
    # --kill-child then kills the namespace's first process, and the kernel the rest. Give
    # them a moment to go before their files are removed.
    kill -KILL "$(cat "$check_pid_file")" 2>/dev/null || true
    tries=0
    while [ "$tries" -lt 50 ] && rooted_in_work; do
      sleep 0.2
      tries=$((tries + 1))
    done
  fi
  if [ -n "$work" ] && [ -d "$work" ]; then
    if [ "$keep" = yes ]; then
      say "kept the roots in $work"
    else
      rm -rf --one-file-system "$work" || say "could not remove all of $work"
    fi
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# ---------------------------------------------------------------------------------------
# The root's apt sources: the enabled entries of this machine's sources that are Debian's
# own for $suite. An entry is taken when its suite is $suite or $suite-something, it is of
# type deb, and it is signed by a keyring of debian-archive-keyring (which the root has) or
# names no keyring (apt then uses the keys in /etc/apt/trusted.gpg.d, which the same
# package fills). Files apt itself ignores (*.disabled-*, *.save, ...) are not read.
# Prints one-line entries.
debian_sources() {
  set --
  [ -f /etc/apt/sources.list ] && set -- /etc/apt/sources.list
  for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && set -- "$@" "$file"
  done
  [ $# -gt 0 ] || return 0
  awk -v suite="$suite" '
    function keyring_ok(keys,    n, parts, i) {
      if (keys == "") return 1
      n = split(keys, parts, /[ ,]+/)
      for (i = 1; i <= n; i++)
        if (parts[i] != "" && parts[i] !~ /^\/usr\/share\/keyrings\/debian-archive-[a-z0-9-]+\.gpg$/)
          return 0
      return 1
    }
    function emit(types, uris, suites, comps, keys, enabled,    nt, t, nu, u, ns, s, i, j, k, ok, line) {
      if (tolower(enabled) == "no" || !keyring_ok(keys)) return
      nt = split(types, t, /[ \t]+/)
      ok = 0
      for (i = 1; i <= nt; i++) if (t[i] == "deb") ok = 1
      if (!ok) return
      nu = split(uris, u, /[ \t]+/)
      ns = split(suites, s, /[ \t]+/)
      gsub(/^[ \t]+|[ \t]+$/, "", comps)
      gsub(/[ \t]+/, " ", comps)
      gsub(/[ \t,]+/, ",", keys)
      for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) {
        if (u[i] == "" || u[i] ~ /^cdrom:/) continue
        if (s[j] != suite && index(s[j], suite "-") != 1) continue
        line = "deb " (keys != "" ? "[signed-by=" keys "] " : "") u[i] " " s[j] " " comps
        if (!(line in seen)) { seen[line] = 1; print line }
      }
    }
    function flush() {
      if (have) emit(f["types"], f["uris"], f["suites"], f["components"], f["signed-by"], f["enabled"])
      delete f
      have = 0
      last = ""
    }
    FNR == 1 { flush(); deb822 = (FILENAME ~ /\.sources$/) }
    # deb822: paragraphs of "Field: value" lines, continuation lines start with a blank.
    deb822 && /^[ \t]*#/ { next }
    deb822 && /^[ \t]*$/ { flush(); next }
    deb822 && /^[ \t]/ { if (last != "") f[last] = f[last] " " $0; next }
    deb822 {
      colon = index($0, ":")
      if (colon == 0) next
      last = tolower(substr($0, 1, colon - 1))
      f[last] = substr($0, colon + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", f[last])
      have = 1
      next
    }
    # One-line style: deb [options] URI SUITE COMPONENT...
    {
      sub(/#.*/, "")
      if (NF < 3 || $1 != "deb") next
      keys = ""
      i = 2
      if ($2 ~ /^\[/) {
        opts = ""
        for (; i <= NF; i++) { opts = opts " " $i; if ($i ~ /\]$/) { i++; break } }
        gsub(/[\[\]]/, " ", opts)
        n = split(opts, o, /[ \t]+/)
        for (k = 1; k <= n; k++) if (o[k] ~ /^signed-by=/) keys = substr(o[k], 11)
      }
      comps = ""
      for (k = i + 2; k <= NF; k++) comps = comps " " $k
      emit("deb", $i, $(i + 1), comps, keys, "yes")
    }
    END { flush() }
  ' "$@"
}

# ---------------------------------------------------------------------------------------
# The cached root: made with mmdebstrap unless a tarball younger than a week, made from the
# same sources, is there.
root_seconds=0
root_note=
prepare_root() {
  # mmdebstrap copies the file into the root under its own name, and apt reads one-line
  # entries only from files named *.list.
  mkdir "$work/sources"
  sources=$work/sources/$suite.list
  debian_sources >"$sources"
  [ -s "$sources" ] || fail "no enabled Debian $suite entry in /etc/apt/sources.list or /etc/apt/sources.list.d/"
  include=
  if grep -q ' https://' "$sources"; then include=--include=ca-certificates; fi

  if [ -f "$tarball" ] && [ -n "$(find "$tarball" -mtime -7)" ] \
     && cmp -s "$sources" "$cache/$suite.list"; then
    root_note="reused $tarball, made $(date -r "$tarball" '+%Y-%m-%d %H:%M')"
    return
  fi

  if ! command -v mmdebstrap >/dev/null 2>&1; then
    say "installing mmdebstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap \
      >/dev/null
  fi
  say "making a $suite minbase root with mmdebstrap (once a week) from:"
  sed 's/^/fresh-root:   /' "$sources"
  start=$(now)
  mkdir -p "$logs"
  rm -f "$tarball.new"
  # shellcheck disable=SC2086 # $include is one option or nothing
  if ! mmdebstrap --variant=minbase $include --format=tar "$suite" "$tarball.new" "$sources" \
      >"$logs/mmdebstrap.log" 2>&1; then
    rm -f "$tarball.new"
    tail -n 40 "$logs/mmdebstrap.log" >&2
    fail "mmdebstrap could not make the root (log: $logs/mmdebstrap.log)"
  fi
  mv "$tarball.new" "$tarball"
  cp "$sources" "$cache/$suite.list"
  # A new root starts a new download cache, which keeps it from growing week by week.
  find "$archives" -maxdepth 1 -name '*.deb' -delete
  root_seconds=$(($(now) - start))
  root_note="made $tarball in ${root_seconds}s"
}

# ---------------------------------------------------------------------------------------
# A fresh copy of the root in $work/NAME with the project in $project. Sets $root.
unpack_root() {
  root=$work/$1
  mkdir "$root"
  tar --numeric-owner -xpf "$tarball" -C "$root"
  cp /etc/resolv.conf /etc/hosts "$root/etc/"
  mkdir -p "$root$project"
  git -C "$repo" archive --format=tar HEAD | tar -xf - -C "$root$project"
}

# in_root SCRIPT [ARGS...] (in a subshell: it execs): runs the shell script SCRIPT, with ARGS as its $1, $2, ..., as
# root in the root $root, in $project, inside new mount and PID namespaces: when it ends (or
# unshare is killed), the kernel ends every process left in it and drops every mount.
in_root() {
  exec unshare --mount --pid --fork --kill-child sh "$self" --inside "$root" "$archives" "$project" "$@"
}

# in_root_logged LOG MARK STAMP SCRIPT [ARGS...]: in_root with its output appended to LOG;
# when a line equal to MARK appears, the time is written to the file STAMP. Returns the
# status of in_root.
in_root_logged() {
  log=$1 mark=$2 stamp=$3
  shift 3
  rc_file=$work/rc
  check_pid_file=$work/pid
  rm -f "$rc_file" "$stamp"
  {
    in_root "$@" </dev/null 2>&1 &
    echo $! >"$check_pid_file"
    rc=0
    wait $! || rc=$?
    echo "$rc" >"$rc_file"
  } | while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >>"$log"
    if [ -n "$mark" ] && [ "$line" = "$mark" ] && [ ! -e "$stamp" ]; then now >"$stamp"; fi
  done &
  # The shell runs a trap only after the foreground command, but at once during wait:
  # so the check runs in the background, and INT or TERM end it (see cleanup) right away.
  wait $!
  check_pid_file=
  return "$(cat "$rc_file" 2>/dev/null || echo 1)"
}

packages_in() { chroot "$1" dpkg -l | grep -c '^ii' || true; }

# Prints the end of a failed step's log and stops.
fail_with_log() {
  log=$1
  shift
  {
    echo "fresh-root: last 40 lines of $log:"
    tail -n 40 "$log"
  } >&2
  fail "$*"
}

# ---------------------------------------------------------------------------------------
# The window check, run in the root under xvfb-run: starts COMMAND (which builds and then
# starts the program in the foreground), waits up to WAIT seconds for a viewable top-level
# window whose _NET_WM_PID (set by Qt's xcb platform itself, no window manager needed) is a
# knife-edge process, checks that both are still there STAY seconds later, then stops the
# program by that PID.
#   usage: sh -c "$run_check" run-check COMMAND WAIT STAY
# shellcheck disable=SC2016 # expanded in the root
run_check='
cmd=$1 wait_seconds=$2 stay_seconds=$3
say() { echo "run-check: $*"; }
knife_window() {
  for window in $(xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
    pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n "s/^_NET_WM_PID(CARDINAL) = \([0-9]*\)$/\1/p")
    [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = knife-edge ] || continue
    xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" || continue
    echo "$window $pid"
    return 0
  done
  return 1
}
say "starting $cmd"
sh -c "$cmd" &
job=$!
waited=0
until found=$(knife_window); do
  if ! kill -0 "$job" 2>/dev/null; then
    rc=0
    wait "$job" || rc=$?
    say "FAIL: \`$cmd\` ended with status $rc before a knife-edge window appeared"
    exit 1
  fi
  if [ "$waited" -ge "$wait_seconds" ]; then
    say "FAIL: no knife-edge window after ${wait_seconds}s"
    exit 1
  fi
  sleep 1
  waited=$((waited + 1))
done
set -- $found
window=$1 pid=$2
title=$(xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n "s/^[^=]*= //p")
say "window $window $title of knife-edge (pid $pid) is up after ${waited}s"
sleep "$stay_seconds"
if ! kill -0 "$pid" 2>/dev/null; then
  say "FAIL: the program (pid $pid) ended within ${stay_seconds}s of showing its window"
  exit 1
fi
if [ "$(knife_window)" != "$found" ]; then
  say "FAIL: the window $window went away within ${stay_seconds}s"
  exit 1
fi
say "window still up after ${stay_seconds}s; stopping pid $pid"
kill "$pid"
wait "$job" 2>/dev/null || true
say "OK"
'

mkdir -p "$logs"
rm -f "$logs"/*.log
work=$(mktemp -d "${TMPDIR:-/var/tmp}/knife-edge-fresh-root.XXXXXX")
say "checking $(git -C "$repo" rev-parse --short HEAD) of $repo"
prepare_root
say "root: $root_note"
summary=$work/summary
: >"$summary"

if [ "$only" != run ]; then
  log=$logs/test.log
  say "test: unpacking a fresh root"
  start=$(now)
  unpack_root test
  unpacked=$(now)
  bare_packages=$(packages_in "$root")
  say "test: running \`$test_command\` (log: $log)"
  # Traced, so that the shell marks where the second command starts.
  if ! in_root_logged "$log" "+ ${test_command##*&& }" "$work/test.mark" "set -x
$test_command"; then
    fail_with_log "$log" "\`$test_command\` failed in a fresh $suite root"
  fi
  end=$(now)
  if [ -s "$work/test.mark" ]; then
    mark=$(cat "$work/test.mark")
    times="setup $((mark - unpacked))s, build+test $((end - mark))s"
  else
    times="setup+build+test $((end - unpacked))s"
  fi
  grep 'tests passed' "$log" >"$work/ctest" \
    || fail_with_log "$log" "\`$test_command\` printed no ctest summary"
  echo "test: unpack $((unpacked - start))s, $times; packages $bare_packages before setup," \
    "$(packages_in "$root") after" >>"$summary"
  say "test: passed"
  [ "$keep" = yes ] || rm -rf --one-file-system "$root"
fi

if [ "$only" != test ]; then
  log=$logs/run.log
  say "run: unpacking a fresh root"
  start=$(now)
  unpack_root run
  unpacked=$(now)
  # xvfb-run comes with the packages, so the set-up runs first, on its own; the README's
  # command then runs whole under xvfb-run (its own set-up finds nothing to install).
  say "run: running ./scripts/setup.sh (log: $log)"
  in_root_logged "$log" "" "$work/none" ./scripts/setup.sh \
    || fail_with_log "$log" "./scripts/setup.sh failed in a fresh $suite root"
  set_up=$(now)
  say "run: running \`$run_command\` under xvfb-run, waiting for the window"
  # shellcheck disable=SC2016 # expanded in the root
  in_root_logged "$log" "" "$work/none" \
    'exec xvfb-run -a -s "-nolisten tcp -screen 0 1280x1024x24" sh -c "$1" run-check "$2" 1800 5' \
    "$run_check" "$run_command" \
    || fail_with_log "$log" "\`$run_command\` did not keep the program's window up in a fresh $suite root"
  end=$(now)
  echo "run:  unpack $((unpacked - start))s, setup $((set_up - unpacked))s," \
    "build+window check $((end - set_up))s; packages $(packages_in "$root") after setup" >>"$summary"
  grep '^run-check: window .* is up' "$log" | sed 's/^run-check: /run:  /' >>"$summary" || true
  say "run: passed"
  [ "$keep" = yes ] || rm -rf --one-file-system "$root"
fi

say "summary"
say "  root: $root_note"
sed 's/^/fresh-root:   /' "$summary"
if [ -s "$work/ctest" ]; then
  say "  ctest:"
  cat "$work/ctest"
fi
say "PASS"
