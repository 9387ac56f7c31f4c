# Sourced by the desktop tests: require_tools "PACKAGES" TOOL... skips the test (exit 77) when one
# of the tools is missing, naming the Debian packages that bring them.
require_tools() {
  local packages="$1"
  shift
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" > /dev/null; then
      echo "SKIP: $tool is not installed (packages: $packages)"
      exit 77
    fi
  done
}
