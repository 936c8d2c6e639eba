#!/usr/bin/env bash
# Writes TestKeys.h: fixed RSA keys for the crypto test fixtures, so that no
# test program spends seconds generating keys. Test keys only; they protect
# nothing. Run from this folder: ./make_test_keys.sh > TestKeys.h
set -euo pipefail
count=${1:-20}
echo "// Fixed 2048-bit RSA test keys (PKCS#8 PEM), written by make_test_keys.sh."
echo "// Test keys only: they sign test fixtures and protect nothing."
echo "#pragma once"
echo ""
echo "namespace CryptoFixtures"
echo "{"
echo "constexpr int kTestKeyCount = ${count};"
echo "constexpr const char* kTestKeys[kTestKeyCount] = {"
for _ in $(seq 1 "$count"); do
  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 2>/dev/null |
    sed -e 's/^/  "/' -e 's/$/\\n"/' -e '/END PRIVATE KEY/s/$/,/'
done
echo "};"
echo "} // namespace CryptoFixtures"
