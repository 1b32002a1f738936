#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A class's shared folder on a real SMB server, for the tests: smbd on
# 127.0.0.1 with its own configuration and state in a scratch folder, three
# accounts in the group "class" (student1, student2, teacher), and the share
# mounted once per account through smbnetfs (FUSE and libsmbclient), the way
# each computer of a class sees the school's file server.
#
#   smb-share.sh start SCRATCH   start the server, make the accounts, mount
#   smb-share.sh env SCRATCH     print where each account sees Sessions
#   smb-share.sh check SCRATCH   every account sees and writes the share, and
#                                sees what the others wrote
#   smb-share.sh stop SCRATCH    unmount, stop the server, put /dev/fuse
#                                back, remove SCRATCH
#
# Nothing in /etc/samba is read or changed; the server is stopped by its PID.
# The accounts stay (they own nothing outside SCRATCH). Needs root, smbd,
# smbnetfs and fusermount (scripts/install-deps.sh). Exits 77 where the
# machine has no FUSE, so that ctest can mark the share's tests as skipped.
set -euo pipefail

readonly kSkip=77
readonly users=(student1 student2 teacher)
readonly group=class
readonly share=class

usage() {
  echo "usage: $0 start|env|check|stop SCRATCH" >&2
  exit 2
}

[ $# -eq 2 ] || usage
command=$1
scratch=$(realpath -m "$2")

mountOf() { echo "$scratch/mnt/$1"; }
# The share's Sessions folder as one account's computer sees it. The server
# listens on a port of its own, which libsmbclient takes from the host name.
sessionsOf() { echo "$(mountOf "$1")/127.0.0.1:$(cat "$scratch/port")/$share/Sessions"; }
passwordOf() { echo "orvane-$1-pw"; }

# ---------------------------------------------------------------------------

die() {
  echo "smb-share: $*" >&2
  exit 1
}

# The end of a log, for a failure to show what the server or a client said.
showLog() {
  [ -f "$1" ] && tail -n 20 "$1" | sed 's/^/  | /' >&2
  return 0
}

needFuse() {
  if [ ! -c /dev/fuse ]; then
    echo "smb-share: this machine has no FUSE (/dev/fuse); the share's tests are skipped" >&2
    exit $kSkip
  fi
}

makeAccounts() {
  getent group "$group" >/dev/null || groupadd --system "$group"
  local user
  for user in "${users[@]}"; do
    if ! getent passwd "$user" >/dev/null; then
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        --gid "$group" "$user"
    fi
    usermod -a -G "$group" "$user"
  done
}

writeServerConfig() {
  local port=$1
  cat >"$scratch/smb.conf" <<EOF
[global]
  server role = standalone server
  netbios name = ORVANESHARE
  workgroup = ORVANE
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $port
  disable netbios = yes
  server min protocol = SMB2
  map to guest = never
  passdb backend = tdbsam:$scratch/samba/private/passdb.tdb
  private dir = $scratch/samba/private
  lock directory = $scratch/samba/lock
  state directory = $scratch/samba/state
  cache directory = $scratch/samba/cache
  pid directory = $scratch/samba/pid
  ncalrpc dir = $scratch/samba/ncalrpc
  binddns dir = $scratch/samba/bind-dns
  usershare path =
  log file = $scratch/samba/log/%m.log
  log level = 1
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes

[$share]
  path = $scratch/export
  read only = no
  valid users = @$group
  create mask = 0664
  directory mask = 0775
  store dos attributes = no
  map archive = no
EOF
}

makeExport() {
  # As the guide lays out a class's folder: the working folder belongs to
  # the supervisor, its Sessions folder is the class's, sticky.
  mkdir -p "$scratch/export/Sessions"
  chown teacher "$scratch/export"
  chmod 755 "$scratch/export"
  chown teacher:"$group" "$scratch/export/Sessions"
  chmod 3770 "$scratch/export/Sessions"
}

startServer() {
  local port
  # A free port of our own, so that several runs on one machine do not meet.
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$scratch"/samba/{private,lock,state,cache,pid,ncalrpc,bind-dns,log}
  chmod 700 "$scratch/samba/private"
  writeServerConfig "$port"
  echo "$port" >"$scratch/port"
  local user
  for user in "${users[@]}"; do
    printf '%s\n%s\n' "$(passwordOf "$user")" "$(passwordOf "$user")" |
      smbpasswd -c "$scratch/smb.conf" -s -a "$user" >>"$scratch/samba/log/smbpasswd.log" 2>&1
  done
  # In a session of its own (--daemon): when smbd ends it signals its whole
  # process group, which must not be ctest's.
  smbd --configfile="$scratch/smb.conf" --daemon >>"$scratch/samba/log/smbd.log" 2>&1
  local i
  for i in $(seq 100); do
    if [ -s "$scratch/samba/pid/smbd.pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  showLog "$scratch/samba/log/smbd.log"
  die "smbd did not start"
}

# smbnetfs reads its settings and the login from $HOME/.smb of the account
# that mounts; each account gets a home of its own in the scratch folder.
mountFor() {
  local user=$1 home="$scratch/home/$1" mnt
  mnt=$(mountOf "$user")
  mkdir -p "$home/.smb" "$mnt"
  cat >"$home/.smb/smb.conf" <<EOF
[global]
  client min protocol = SMB2
  disable netbios = yes
  log level = 0
EOF
  cat >"$home/.smb/smbnetfs.conf" <<EOF
include "smbnetfs.auth"
EOF
  echo "auth \"127.0.0.1\" \"$user\" \"$(passwordOf "$user")\"" >"$home/.smb/smbnetfs.auth"
  chown -R "$user":"$group" "$home" "$mnt"
  chmod 700 "$home" "$home/.smb"
  chmod 600 "$home/.smb/smbnetfs.auth"
  if ! runuser -u "$user" -- env HOME="$home" smbnetfs "$mnt" -o noexec >"$scratch/smbnetfs-$user.log" 2>&1; then
    showLog "$scratch/smbnetfs-$user.log"
    die "smbnetfs did not mount the share for $user"
  fi
  local i
  for i in $(seq 100); do
    if runuser -u "$user" -- test -d "$(sessionsOf "$user")"; then
      return 0
    fi
    sleep 0.1
  done
  showLog "$scratch/samba/log/127.0.0.1.log"
  die "$user does not see $(sessionsOf "$user")"
}

# A FUSE mount is closed to everyone but the account that made it, root
# included: that account unmounts it. smbnetfs ends with its mount.
unmountAll() {
  local user mnt
  for user in "${users[@]}"; do
    mnt=$(mountOf "$user")
    if grep -qs " $mnt fuse" /proc/mounts; then
      runuser -u "$user" -- fusermount -u -z "$mnt" || umount -l "$mnt" || true
    fi
  done
}

stopServer() {
  local pidFile="$scratch/samba/pid/smbd.pid" pid
  [ -s "$pidFile" ] || return 0
  pid=$(cat "$pidFile")
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    local i
    for i in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$pidFile"
}

# A user's FUSE mount opens /dev/fuse as that user: open it for the run and
# put its mode back afterwards. The mode it had is kept for the whole machine
# by the first run that opens it and put back by the last one that ends, so
# that runs of several build trees at once do not take each other's mounts
# away or leave the device open.
readonly fuseMode=/run/orvane3-share-fuse-mode

openFuse() {
  [ -f "$fuseMode" ] || stat -c %a /dev/fuse >"$fuseMode"
  chmod 0666 /dev/fuse
}

restoreFuse() {
  if [ -f "$fuseMode" ] && ! grep -qs ' fuse.smbnetfs ' /proc/mounts; then
    chmod "$(cat "$fuseMode")" /dev/fuse
    rm -f "$fuseMode"
  fi
}

start() {
  needFuse
  [ "$(id -u)" -eq 0 ] || die "needs root (accounts, a server, FUSE mounts)"
  command -v smbd >/dev/null && command -v smbnetfs >/dev/null && command -v fusermount >/dev/null ||
    die "smbd, smbnetfs or fusermount missing: run scripts/install-deps.sh"
  stop 2>/dev/null || true
  mkdir -p "$scratch"
  chmod 755 "$scratch"
  makeAccounts
  makeExport
  startServer
  openFuse
  mkdir -p "$scratch/mnt"
  chmod 755 "$scratch/mnt"
  local user
  for user in "${users[@]}"; do
    mountFor "$user"
  done
}

stop() {
  unmountAll
  stopServer
  restoreFuse
  # What the share held goes with it; a mount that would not go keeps it.
  if ! grep -qs " $scratch/" /proc/mounts; then
    rm -rf "$scratch"
  fi
}

printEnv() {
  local user upper
  for user in "${users[@]}"; do
    upper=$(echo "$user" | tr '[:lower:]' '[:upper:]')
    echo "ORVANE_SHARE_${upper}=$(sessionsOf "$user")"
  done
  echo "ORVANE_SHARE_SERVER_SESSIONS=$scratch/export/Sessions"
}

# Every account writes a file through its own mount; every account then reads
# every file through its own mount.
check() {
  needFuse
  local user other file
  for user in "${users[@]}"; do
    runuser -u "$user" -- sh -c "echo 'from $user' > '$(sessionsOf "$user")/.share-check-$user'" ||
      die "$user cannot write in the share"
  done
  for user in "${users[@]}"; do
    for other in "${users[@]}"; do
      file="$(sessionsOf "$user")/.share-check-$other"
      [ "$(runuser -u "$user" -- cat "$file")" = "from $other" ] ||
        die "$user does not see what $other wrote"
    done
  done
  for user in "${users[@]}"; do
    [ "$(stat -c %U "$scratch/export/Sessions/.share-check-$user")" = "$user" ] ||
      die "the server did not store $user's file as $user's"
    runuser -u "$user" -- rm "$(sessionsOf "$user")/.share-check-$user"
  done
  echo "smb-share: each of ${users[*]} writes through its own mount and reads the others' files"
}

case "$command" in
start) start ;;
stop) stop ;;
env) printEnv ;;
check) check ;;
*) usage ;;
esac
