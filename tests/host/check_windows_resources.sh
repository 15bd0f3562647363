#!/bin/sh
# Compiles icons/zorv-meridex.rc with the MinGW resource compiler and reads the result back, to
# prove the Windows resource script is well-formed and holds the icon group, version and manifest.
#   check_windows_resources.sh <icons-dir> <work-dir>
set -eu
icons=$1
work=$2
mkdir -p "$work"
# No MinGW compiler is installed, only binutils: the host's cpp preprocesses the script.
windres() {
  x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED "$@"
}
cd "$icons"
windres -i zorv-meridex.rc -O coff -o "$work/zorv-meridex.res.o"
windres -i zorv-meridex.rc -O res -o "$work/zorv-meridex.res"
windres -J res -i "$work/zorv-meridex.res" -O rc -o "$work/decompiled.rc"

expect() {
  grep -qF -- "$1" "$work/decompiled.rc" || { echo "missing in compiled resources: $1" >&2; exit 1; }
}
expect '32512 14 /* RT_GROUP_ICON */'
expect 'Has 3 elements.'
expect '"\020\020\000\000", 1, 32,'
expect '"\030\030\000\000", 1, 32,'
expect '"\040\040\000\000", 1, 32,'
expect 'FILEVERSION 2, 0, 0, 0'
expect 'PRODUCTVERSION 2, 0, 0, 0'
expect 'VALUE "CompanyName", "Zorv"'
expect 'VALUE "FileDescription", "Zorv Meridex"'
expect 'VALUE "ProductName", "Zorv Meridex"'
expect 'VALUE "FileVersion", "2.0.0"'
expect 'VALUE "ProductVersion", "2.0.0"'
expect 'VALUE "Translation", 0x0, 1200'
expect '1 24 /* RT_MANIFEST */'
grep -q 'Microsoft.Windows.Common-Controls" version="6.0.0.0"' zorv-meridex.manifest
echo "Windows resources compile: icon group 32512, version 2.0.0, common-controls manifest"
