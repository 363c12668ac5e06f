# Sourced by the scripts that download Debian packages without installing them, which needs no root. It offers:
#   $work         a folder that is removed when the script ends
#   private_apt   apt-get, with its package lists and its cache in that folder

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{lists/partial,cache,download}

private_apt() {
    apt-get -qq -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)" "$@"
}
