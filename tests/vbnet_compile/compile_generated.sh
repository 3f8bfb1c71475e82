#!/usr/bin/env bash
# Generates data-access files and builds each one with the .NET SDK's VB compiler.
# Usage: compile_generated.sh ORVALA_BINARY WORK_DIR SAMPLE_DB
# Exits 77 (skipped) when dotnet is not installed.
set -euo pipefail
orvala="$1" work="$2" sample_db="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if ! command -v dotnet >/dev/null 2>&1; then
    echo "dotnet not found: generated VB.NET not compiled"
    exit 77
fi
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
mkdir -p "$work"
work="$(cd "$work" && pwd)"
# Packages are kept under the build tree, so that later runs restore nothing.
export NUGET_PACKAGES="$work/packages"
rm -rf "$work/cases"
mkdir -p "$work/cases"
cp "$here/generated_code.props" "$work/"
rm -rf "$work/stubs" && cp -r "$here/stubs" "$work/stubs"
cat >"$work/NuGet.config" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<configuration>
  <packageSources>
    <clear />
    <add key="nuget.org" value="https://api.nuget.org/v3/index.json" />
  </packageSources>
</configuration>
XML

sample=(--connection "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=$sample_db" --prefix SHOP_ --project ShopWeb)
# The command line refuses an empty prefix (the golden case's); any other names the same classes.
awkward=(--catalog "$here/../golden/vbnet/awkward_names/catalog.json" --prefix L_ --project Ledger)
solution=("<Solution>" "  <Project Path=\"stubs/PlatformStubs.csproj\" />")

# case name, project name, whether pages are compiled, then the generate arguments
add_case() {
    local name="$1" project="$2" pages="$3"
    shift 3
    local dir="$work/cases/$name"
    mkdir -p "$dir/generated"
    # Exit status 3 means some step was skipped (no templates, say): the data-access file is what counts.
    local status=0
    "$orvala" generate "$@" --all --path "$dir/generated" >"$dir/generate.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
        cat "$dir/generate.log"
        echo "case $name: generation failed ($status)"
        exit 1
    fi
    if ! ls "$dir"/generated/"$project"/Data_Access/*Classes.vb >/dev/null 2>&1; then
        echo "case $name: no data-access file written"
        exit 1
    fi
    if [ "$pages" = true ] && ! ls "$dir"/generated/"$project"/User_Interface/edit_*.aspx.vb >/dev/null 2>&1; then
        echo "case $name: no edit page written"
        exit 1
    fi
    cat >"$dir/$name.vbproj" <<XML
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <RootNamespace>$project</RootNamespace>
    <GeneratedFolder>generated</GeneratedFolder>
    <CompilePages>$pages</CompilePages>
  </PropertyGroup>
  <Import Project="../../generated_code.props" />
</Project>
XML
    solution+=("  <Project Path=\"cases/$name/$name.vbproj\" />")
}

# The sample's edit pages are compiled with its data-access file.
add_case sample ShopWeb true "${sample[@]}" --aspx
add_case sample_join ShopWeb false "${sample[@]}" --join-classes
add_case awkward_names Ledger false "${awkward[@]}"
# The edit pages of awkward names use the class and member names of the data-access file.
add_case awkward_names_pages Ledger true "${awkward[@]}" --aspx
add_case awkward_names_join Ledger false "${awkward[@]}" --join-classes

solution+=("</Solution>")
printf '%s\n' "${solution[@]}" >"$work/cases.slnx"

# One invocation restores and builds every case.
cd "$work"
status=0
# No build node or compiler server outlives the check.
dotnet build cases.slnx -nologo -nodeReuse:false -p:UseSharedCompilation=false -clp:NoSummary \
    >build.log 2>&1 || status=$?
grep -E ': error ' build.log | sort -u || true
echo "$(grep -E ': error ' build.log | sort -u | wc -l) error(s); warning kinds left:"
grep -oE 'warning [A-Z]+[0-9]+' build.log | sort | uniq -c | sort -rn || true
exit "$status"
