#!/usr/bin/env bash
# Generates the data-access file of the 2 000-table benchmark schema and times its
# build by the .NET SDK's VB compiler (a restore first, not timed).
# Usage: bench/compile_vbnet_2000.sh [BUILD_DIR]   (default build/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
work="$build/bench-vbnet-compile"
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
export NUGET_PACKAGES="$build/vbnet-compile/packages"
# The compiler holds the whole file in memory: a heap limit (12 GiB unless set) makes
# it fail rather than take a shared machine's memory.
export DOTNET_GCHeapHardLimit="${DOTNET_GCHeapHardLimit:-0x300000000}"

rm -rf "$work" && mkdir -p "$work/case"
python3 "$here/bench/schema/make_schema.py" 2000 sqlite | sqlite3 "$work/n2000.sqlite"
cp "$here/tests/vbnet_compile/generated_code.props" "$work/" && cp -r "$here/tests/vbnet_compile/stubs" "$work/"
start=$(date +%s.%N)
"$build/orvala" generate --connection "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=$work/n2000.sqlite" \
    --prefix N_ --project BenchWeb --all --join-classes --path "$work/case/generated" \
    >"$work/generate.log" 2>&1 || [ $? -eq 3 ]
echo "generated in $(echo "$(date +%s.%N) - $start" | bc) s: $(wc -l <"$work"/case/generated/BenchWeb/Data_Access/N_Classes.vb) lines"
cat >"$work/case/bench.vbproj" <<XML
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <RootNamespace>BenchWeb</RootNamespace>
    <GeneratedFolder>generated</GeneratedFolder>
  </PropertyGroup>
  <Import Project="../generated_code.props" />
</Project>
XML
cd "$work/case"
dotnet restore -nodeReuse:false >/dev/null
start=$(date +%s.%N)
status=0
# Code analysis off: with it (the platform check of CA1416) the compiler of a file this
# size runs out of a 12 GiB heap.
dotnet build --no-restore -nologo -nodeReuse:false -p:UseSharedCompilation=false -p:RunAnalyzers=false \
    -clp:NoSummary >build.log 2>&1 || status=$?
echo "dotnet build in $(echo "$(date +%s.%N) - $start" | bc) s, exit status $status"
echo "$(grep -E ': error ' build.log | sort -u | wc -l) error(s), $(grep -E ': warning ' build.log | sort -u | wc -l) warning(s)"
exit "$status"
