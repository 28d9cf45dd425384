#!/bin/sh
# api_listing.sh RUNNER LISTING_DIR: the Lua API that the start-up registers
# against the committed listing; on a difference, shows it and fails.
set -eu
runner=$1
listing=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$runner" --api-listing "$fresh" >/dev/null
if ! diff -ru --new-file "$listing" "$fresh"; then
    echo "The registered Lua API differs from $listing (- listed, + registered)."
    echo "When the change is meant, rewrite the listing: build/bin/morrowgate-test --api-listing scripting/api/listing"
    exit 1
fi
