# Sourced by the scripts that run the game where nobody sees it. start_virtual_display starts an X
# server of its own (Xvfb, 1920x1080, no network) on a display it picks itself and names (-displayfd):
# runs side by side cannot race for one, as they can when a free number is guessed from the lock
# files. It sets virtual_display (":N") and virtual_display_pid, and fails when the server did not
# start.
start_virtual_display() {
  local number
  coproc virtual_xvfb { exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null; }
  virtual_display_pid=$virtual_xvfb_PID
  read -r number <&"${virtual_xvfb[0]}" || return 1
  virtual_display=":$number"
}
