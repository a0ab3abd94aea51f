# shellcheck shell=bash
# Sourced after common.sh. Sets up a private 32-bit Wine in build/wine.

wine_dir=$PWD/build/wine

# Makes $1 a script that executes the other arguments, followed by its own.
write_wrapper() {
  printf '#!/usr/bin/env bash\nexec %s"$@"\n' "$(printf '%q ' "${@:2}")" >"$1"
  chmod +x "$1"
}

# Wine starts its helpers by executing its loader again, so to have them
# emulated too, a script has to stand in the loader's place. Wine finds its
# files relative to the real loader, hence the copy and the links.
emulate_wine() {
  need qemu-user
  local loader=$wine_dir/lib/wine/wine
  mkdir -p "$wine_dir/lib/wine"
  cp /usr/lib/wine/wine "$loader-i386"
  ln -sfn /usr/lib/i386-linux-gnu "$wine_dir/lib/i386-linux-gnu"
  ln -sfn /usr/share "$wine_dir/share"
  # Without the reserved address space (-R), a process takes 45 s to start.
  write_wrapper "$loader" env WINELOADERNOEXEC=1 \
    qemu-i386 -R 0x7fff0000 -0 "$loader" "$loader-i386"
  write_wrapper "$wine_dir/server" qemu-i386 "$WINESERVER"
  WINELOADER=$loader WINESERVER=$wine_dir/server
}

stop_wine() {
  timeout 30 "$WINESERVER" -k || true
  timeout 30 "$WINESERVER" -w || true
} &>/dev/null

# What Wine starts now stays, and must not hold on to the streams of a test.
boot_wine() {
  mkdir -p "$WINEPREFIX"
  timeout 30 "$WINESERVER" -p &&
    "$wine_dir/run" wineboot &&
    "$wine_dir/run" cmd /c exit
} </dev/null &>"$wine_dir/boot.log"

# From here until the calling script ends, build/wine/run runs a Windows program.
start_wine() {
  # The tests need none of these, and several crash under the emulator.
  local unused=mscoree,mshtml,explorer.exe,plugplay.exe,rpcss.exe,svchost.exe
  unused+=,winedbg.exe,winedevice.exe,winemenubuilder.exe
  export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=$unused= \
    WINEPREFIX=$wine_dir/prefix LC_ALL=C.UTF-8 \
    WINELOADER=/usr/lib/wine/wine WINESERVER=/usr/lib/wine/wineserver32
  unset DISPLAY WAYLAND_DISPLAY
  unset TMPDIR # Debian's Wine 10 crashes if it is set, whatever its value
  # Not every kernel executes 32-bit programs.
  "$WINELOADER" --version &>/dev/null || emulate_wine

  mkdir -p "$wine_dir"
  write_wrapper "$wine_dir/run" \
    timeout --foreground --kill-after=5 100 "$WINELOADER"
  ulimit -c 0
  trap stop_wine EXIT

  # Under the emulator a boot fails now and then, and may leave a broken prefix.
  for _ in 1 2 3; do
    stop_wine
    rm -rf "$WINEPREFIX"
    boot_wine && return
  done
  cat "$wine_dir/boot.log" >&2
  fail "Wine cannot start, so the Windows tests did not run"
}
