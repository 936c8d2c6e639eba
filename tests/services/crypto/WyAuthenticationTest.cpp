// Signature authentication: the status of every outcome, the attacks it must
// refuse, the certificate descriptions and the file forms.
#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/WyAuthentication.h"
#include "services/crypto/WyCryptHandle.h"
#include "services/crypto/WyCryptLib.h"
#include "support/CryptoFixtures.h"
#include "support/FileBesideTheProgram.h"

using namespace CryptoFixtures;

namespace
{
// Builds signed files from a description of the signer, timestamp and embedded certificates, runs
// them through Authenticate and compares the numeric status and the delivered content. A file is
// the content followed by a tagged block with the signature envelope. The fixture installs the
// signers' root for one root type and a separate timestamp root, both process-wide, and clears
// them after each test. Further tests read certificate descriptions, where names taken from a
// certificate must not be able to forge elements.
const QByteArray kContent("resource package: settings, customization, ui.rcc\n");
constexpr AuthResult::RootCertificateType kType = AuthResult::ResourcesCustom;

time_t inside()
{
  // Thirty days after the signer's valid-from, so well away from the limits that the cases test
  // one second at a time.
  return pki().signerFrom + 30 * 86400;
}

QByteArray fileFrom(const SignSpec& spec, const QByteArray& content = kContent)
{
  // The same bytes go into the envelope and into the body of the file, so the two agree unless a
  // case changes one of them.
  return signedFile(signEnvelope(content, spec), content);
}

class WyAuthenticationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    GetCWyCryptLib(); // initialises the cryptlib layer
    CWyAuthentication::SetRootCertificate(kType, pki().root.der());
    CWyAuthentication::SetTimestampRootCertificates({pki().tsaRoot.der()});
  }
  void TearDown() override
  {
    CWyAuthentication::SetRootCertificate(kType, QByteArray());
    CWyAuthentication::SetTimestampRootCertificates({});
  }

  // Takes the data by value because Authenticate wants a pointer to a modifiable array; the
  // caller's file stays as it was and can be checked again under another root type.
  static int check(QByteArray data, QByteArray* content = nullptr,
                   AuthResult::RootCertificateType type = kType)
  {
    CWyAuthentication authentication(type);
    return authentication.Authenticate(&data, content);
  }
};

struct StatusCase
{
  const char* name;
  // A function instead of finished bytes, so each file is built only when its case comes up.
  std::function<QByteArray()> make;
  int status;
};

TEST_F(WyAuthenticationTest, StatusOfEveryOutcome)
{
  const Pki& p = pki();
  // Each look-alike gets a key of its own, so its certificate cannot confirm what the real key has
  // signed.
  const Identity signerLookAlike = makeLookAlike(p.signer, kFirstFreeKey);
  const Identity tsaLookAlike = makeLookAlike(p.tsa, kFirstFreeKey + 1);
  const auto spec = [](const Identity& signer, time_t at = inside()) { return standardSpec(signer, at); };

  // The statuses follow the stages of the check: 1 no data, 2 no complete pair of tags, 3 to 5
  // content, signer key and trust chain, 6 to 9 the timestamp, 10 and 11 a signing time outside
  // the certificate's validity. 13 stands for a block, envelope or content that cannot be
  // processed.
  const StatusCase cases[] = {
    {"empty", [] { return QByteArray(); }, 1},
    {"no tag", [] { return kContent; }, 2},
    {"opening tag only", [&] { return fileFrom(spec(p.signer)).replace("</signature_prefix>", ""); }, 2},
    {"closing tag only", [&] { return fileFrom(spec(p.signer)).replace("<signature_prefix>", ""); }, 2},
    {"empty block, no body", [] { return QByteArray("<signature_prefix></signature_prefix>"); }, 2},
    {"block without an envelope", [] { return kContent + "<signature_prefix>junk</signature_prefix>"; }, 13},
    {"authentic", [&] { return fileFrom(spec(p.signer)); }, 0},
    // Neither checked nor delivered, so not accepted either.
    {"bytes after the block", [&] { return fileFrom(spec(p.signer)) + "trailing bytes"; }, 13},
    {"line break after the block", [&] { return fileFrom(spec(p.signer)) + "\n"; }, 13},
    {"changed content byte",
     [&] {
       QByteArray file = fileFrom(spec(p.signer));
       // Turns the 'o' of "resource" into 'O' in the body alone; the envelope after it stays
       // intact, so the mismatch between the two is what gets reported.
       file[3] = static_cast<char>(file[3] ^ 0x20);
       return file;
     },
     3},
    {"signer certificate with another key",
     [&] {
       SignSpec s = spec(p.signer);
       // The real key still signs, but the envelope carries the look-alike's certificate, so the
       // signature does not fit the key found there.
       s.embeddedSigner = &signerLookAlike;
       return fileFrom(s);
     },
     4},
    {"other root", [&] { return fileFrom(spec(p.otherSigner)); }, 5},
    {"no timestamp",
     [&] {
       SignSpec s = spec(p.signer);
       s.hasTimestamp = false;
       return fileFrom(s);
     },
     6},
    {"timestamp without its certificate",
     [&] {
       SignSpec s = spec(p.signer);
       // Without the authority's certificate the token cannot be traced to a timestamp root, which
       // gives the same status as an authority that is not trusted.
       s.timestamp.includeAuthorityCertificate = false;
       return fileFrom(s);
     },
     7},
    {"timestamp certificate without timestamping usage",
     [&] {
       SignSpec s = spec(p.signer);
       s.timestamp.authority = &p.tsaWithoutUsage;
       return fileFrom(s);
     },
     7},
    {"timestamp certificate with another key",
     [&] {
       SignSpec s = spec(p.signer);
       s.timestamp.embeddedAuthority = &tsaLookAlike;
       return fileFrom(s);
     },
     8},
    {"timestamp of other bytes",
     [&] {
       SignSpec s = spec(p.signer);
       // The token is genuine but belongs to another signature; accepting it would let a signing
       // time be moved from one package to another.
       s.timestamp.stampedBytes = "another signature";
       return fileFrom(s);
     },
     9},
    {"1 s before valid-from", [&] { return fileFrom(spec(p.signer, p.signerFrom - 1)); }, 10},
    {"1 s after valid-to", [&] { return fileFrom(spec(p.signer, p.signerTo + 1)); }, 11},
    {"at valid-from", [&] { return fileFrom(spec(p.signer, p.signerFrom)); }, 0},
    {"at valid-to", [&] { return fileFrom(spec(p.signer, p.signerTo)); }, 0},
    {"chain through an intermediate",
     [&] {
       SignSpec s = spec(p.chainedSigner);
       // The intermediate in the envelope closes the gap between signer and root; the next case
       // leaves it out and ends in 5.
       s.extraCertificates = {&p.intermediate};
       return fileFrom(s);
     },
     0},
    {"intermediate missing", [&] { return fileFrom(spec(p.chainedSigner)); }, 5},
    {"root as second certificate of the chain",
     [&] {
       SignSpec s = spec(p.signer);
       s.extraCertificates = {&p.root};
       return fileFrom(s);
     },
     0},
    {"expired today, timestamped inside its validity",
     [&] { return fileFrom(spec(p.expiredSigner, utc(2001, 6, 1))); },
     0},
    {"no signer certificate in the envelope",
     [&] {
       SignSpec s = spec(p.signer);
       s.includeSignerCertificate = false;
       return fileFrom(s);
     },
     13},
    {"compressed content",
     [&] {
       SignSpec s = spec(p.signer);
       s.compressedContent = true;
       // Here the file's body is the compressed form, yet the content compared below is the plain
       // kContent, so success also proves that it was inflated.
       return fileFrom(s, compressedData(kContent));
     },
     0},
    // Signed and trusted, but the content cannot be read out: no success
    // with lost content.
    {"compressed content that does not inflate",
     [&] {
       SignSpec s = spec(p.signer);
       s.compressedContent = true;
       QByteArray broken = compressedData(kContent);
       broken[broken.size() - 1] = static_cast<char>(broken[broken.size() - 1] ^ 0x01); // zlib checksum
       return fileFrom(s, broken);
     },
     13},
  };
  for (const StatusCase& c : cases)
  {
    // A marker value, so that a failing case shows whether the output was touched; it may be
    // written only with status 0.
    QByteArray content("unchanged");
    EXPECT_EQ(check(c.make(), &content), c.status) << c.name;
    EXPECT_EQ(content, c.status == 0 ? kContent : QByteArray("unchanged")) << c.name;
  }
}

// With two blocks the last one counts, so content may hold a block of its own.
TEST_F(WyAuthenticationTest, ContentHoldingABlockOfItsOwn)
{
  // The finished file holds two tag pairs. Taking the first would cut the content at "a " and read
  // "fake" as the envelope.
  const QByteArray content = "a <signature_prefix>fake</signature_prefix> b";
  QByteArray out;
  EXPECT_EQ(check(fileFrom(standardSpec(pki().signer, inside()), content), &out), 0);
  EXPECT_EQ(out, content);
}

// A leaf that names the real root as its issuer and carries a copy of the
// root proves nothing: the root never signed it.
TEST_F(WyAuthenticationTest, AttackerLeafWithCopiedRootIsRefused)
{
  SignSpec spec = standardSpec(pki().attackerLeaf, inside());
  spec.extraCertificates = {&pki().root};
  QByteArray content("unchanged");
  EXPECT_EQ(check(fileFrom(spec), &content), 5);
  EXPECT_EQ(content, QByteArray("unchanged"));
  // The same leaf without the copied root is refused with the same status, so the copy makes no
  // difference either way.
  EXPECT_EQ(check(fileFrom(standardSpec(pki().attackerLeaf, inside()))), 5);
}

// A timestamp authority of one's own could place the signing time anywhere.
TEST_F(WyAuthenticationTest, SelfMadeTimestampAuthorityIsRefused)
{
  SignSpec spec = standardSpec(pki().signer, inside());
  spec.timestamp.authority = &pki().attackerTsa;
  EXPECT_EQ(check(fileFrom(spec)), 7);
  // Even one issued under the signers' root is not a timestamp root.
  CWyAuthentication::SetTimestampRootCertificates({});
  // The regular authority is refused once the list is empty: no timestamp roots means that none is
  // trusted, not that the check is skipped or falls back to the signers' root.
  EXPECT_EQ(check(fileFrom(standardSpec(pki().signer, inside()))), 7);
}

TEST_F(WyAuthenticationTest, MarkupInCertificateNamesChangesNothing)
{
  // Put into the description unescaped, this name would close its own element and add a second
  // valid_from of 0.
  const QString evil = QStringLiteral("E<valid_from>0</valid_from>&\"</organization>");
  const Pki& p = pki();
  const Identity named = makeCertificate(
    {QStringLiteral("</common_name></certificate><x>"), evil, p.signerFrom, p.signerTo, false, false, 40,
     kFirstFreeKey},
    &p.root);
  EXPECT_EQ(check(fileFrom(standardSpec(named, inside()))), 0);
  // One second outside either limit must still give 10 and 11, so the dates that count are the
  // certificate's own and not the 0 planted in the name.
  EXPECT_EQ(check(fileFrom(standardSpec(named, p.signerFrom - 1))), 10);
  EXPECT_EQ(check(fileFrom(standardSpec(named, p.signerTo + 1))), 11);

  CWyCryptHandle certificate(cryptDestroyCert);
  const QByteArray der = named.der();
  ASSERT_EQ(cryptImportCert(der.constData(), der.size(), CRYPT_UNUSED, certificate.out()), CRYPT_OK);
  const QString description = CWyAuthentication::retrieveCertificateInfo(certificate.get());
  // The name comes back character for character, so escaping on writing and unescaping on reading
  // cancel out.
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("organization"), description, 0), evil);
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("valid_from"), description, 0),
            QString::number(p.signerFrom));
}

TEST_F(WyAuthenticationTest, RootTypesWithoutRootTrustNothing)
{
  const QByteArray file = fileFrom(standardSpec(pki().signer, inside()));
  // The same file would pass under kType. A root installed for one type does not serve another,
  // and numbers without an installed root, such as 7 and -1, are handled as having none.
  EXPECT_EQ(check(file, nullptr, AuthResult::Modules), 5);
  EXPECT_EQ(check(file, nullptr, static_cast<AuthResult::RootCertificateType>(7)), 5);
  EXPECT_TRUE(CWyAuthentication::RootCertificate(static_cast<AuthResult::RootCertificateType>(-1)).isEmpty());
}

TEST_F(WyAuthenticationTest, FileForms)
{
  QTemporaryDir dir;
  const QByteArray file = fileFrom(standardSpec(pki().signer, inside()));
  QFile written(dir.filePath(QStringLiteral("signed.bin")));
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write(file);
  // Closing flushes the bytes to disk before Authenticate opens the file by name.
  written.close();

  CWyAuthentication authentication(kType);
  EXPECT_EQ(authentication.Authenticate(written.fileName()), 0);
  // An empty name and a missing file both give 1, the status of empty data, so a caller cannot
  // tell these cases apart.
  EXPECT_EQ(authentication.Authenticate(QString()), 1);
  EXPECT_EQ(authentication.Authenticate(dir.filePath(QStringLiteral("missing.bin"))), 1);

  // Not found where named: the same name in the application's folder.
  const QString name = QStringLiteral("wy_auth_fallback_%1.bin").arg(QCoreApplication::applicationPid());
  const FileBesideTheProgram beside(name, file);
  ASSERT_TRUE(beside.written());
  // The named folder does not exist, so the file is found by its bare name alone.
  EXPECT_EQ(authentication.Authenticate(QStringLiteral("/no/such/folder/") + name), 0);
}

TEST_F(WyAuthenticationTest, WrapperPassesStatusesAndKeepsTheLastStatus)
{
  CWyCryptLib& lib = *GetCWyCryptLib();
  QByteArray out;
  // A deliberate failure that leaves an error in the wrapper for the checks further down.
  ASSERT_FALSE(lib.decrypt("pw", "garbage", out));
  ASSERT_TRUE(lib.error());
  QByteArray file = fileFrom(standardSpec(pki().signer, inside()));
  EXPECT_EQ(lib.Authenticate(&file, kType, &out), 0);
  EXPECT_EQ(out, kContent);
  // A successful Authenticate does not clear the earlier error, so callers have to go by the
  // returned status and not by error().
  EXPECT_TRUE(lib.error());
  QByteArray empty;
  EXPECT_EQ(lib.Authenticate(&empty, kType, &out), 1);
  EXPECT_EQ(lib.Authenticate(QString(), kType), 1);
}

class CertificateDescriptionTest : public WyAuthenticationTest
{
protected:
  // The signer object and timestamp envelope of a signed envelope, read
  // through the cryptlib layer.
  struct Opened
  {
    // Members are destroyed in reverse order, so the objects taken out of an envelope are released
    // before the envelope itself.
    CWyCryptHandle envelope{cryptDestroyEnvelope};
    CWyCryptHandle signer{cryptDestroyCert};
    CWyCryptHandle timestamp{cryptDestroyEnvelope};
    CWyCryptHandle attributes{cryptDestroyCert};
  };
  // ASSERT macros need a function returning void, hence the output parameter. A failure leaves
  // only this function, so the caller goes on with the remaining handles unfilled.
  static void open(const QByteArray& der, Opened& o)
  {
    int copied = 0;
    ASSERT_EQ(cryptCreateEnvelope(o.envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
    ASSERT_EQ(cryptPushData(o.envelope.get(), der.constData(), der.size(), &copied), CRYPT_OK);
    ASSERT_EQ(cryptFlushData(o.envelope.get()), CRYPT_OK);
    ASSERT_EQ(cryptGetAttribute(o.envelope.get(), CRYPT_ENVINFO_SIGNATURE, o.signer.out()), CRYPT_OK);
    ASSERT_EQ(cryptGetAttribute(o.envelope.get(), CRYPT_ENVINFO_TIMESTAMP, o.timestamp.out()), CRYPT_OK);
    // The timestamp is an envelope in its own right, so its signed attributes are read from it and
    // not from the outer envelope.
    ASSERT_EQ(cryptGetAttribute(o.timestamp.get(), CRYPT_ENVINFO_SIGNATURE_EXTRADATA, o.attributes.out()),
              CRYPT_OK);
  }
};

TEST_F(CertificateDescriptionTest, SingleCertificateInFull)
{
  CWyCryptHandle root(cryptDestroyCert);
  const QByteArray der = pki().root.der();
  ASSERT_EQ(cryptImportCert(der.constData(), der.size(), CRYPT_UNUSED, root.out()), CRYPT_OK);
  // Comparing the whole string fixes the order, spelling and type attributes of the elements. The
  // two times are 1 January 2000 and 31 December 2099, both at midnight UTC.
  const QString expected =
    QStringLiteral("<certificate type=\"certificate\"><is_trusted>0</is_trusted>"
                   "<keysize_bits>2048</keysize_bits><is_ca>1</is_ca><has_issuer>1</has_issuer>"
                   "<is_self_signed>1</is_self_signed><valid_from type=\"time_t\">946684800</valid_from>"
                   "<valid_to type=\"time_t\">4102358400</valid_to><version>3</version>"
                   "<organization>Test Maker</organization><common_name>Test Root</common_name>"
                   "<serial_number>01</serial_number><fingerprint_sha1>%1</fingerprint_sha1>"
                   "</certificate>")
      .arg(QString::fromLatin1(pki().root.sha1Fingerprint().toHex()));
  EXPECT_EQ(CWyAuthentication::retrieveCertificateInfo(root.get()), expected);
}

TEST_F(CertificateDescriptionTest, ChainAndCmsAttributes)
{
  SignSpec spec = standardSpec(pki().chainedSigner, inside());
  // The second extra certificate is in the envelope but issued none of the others, so it must not
  // become a link of the chain.
  spec.extraCertificates = {&pki().intermediate, &pki().otherRoot};
  Opened o;
  open(signEnvelope(kContent, spec), o);

  const QString chain = CWyAuthentication::retrieveCertificateInfo(o.signer.get());
  EXPECT_TRUE(chain.startsWith(QStringLiteral(
    "<certificate type=\"certificate_chain\"><contained_certificate index=\"0\"><is_trusted>")));
  EXPECT_TRUE(chain.contains(QStringLiteral("<contained_certificate index=\"1\">")));
  EXPECT_FALSE(chain.contains(QStringLiteral("index=\"2\""))); // the unrelated root is no link
  const auto attribute = [&](const char* name, int index) {
    return CWyAuthentication::getCertificateAttribute(QString::fromLatin1(name), chain, index);
  };
  EXPECT_EQ(attribute("fingerprint_sha1", 0), QString::fromLatin1(pki().chainedSigner.sha1Fingerprint().toHex()));
  EXPECT_EQ(attribute("fingerprint_sha1", 1), QString::fromLatin1(pki().intermediate.sha1Fingerprint().toHex()));
  EXPECT_EQ(attribute("serial_number", 0), QStringLiteral("04"));
  EXPECT_EQ(attribute("is_ca", 0), QStringLiteral("0"));
  EXPECT_EQ(attribute("common_name", 1), QStringLiteral("Test Intermediate"));
  // An index past the last link and an attribute the certificate lacks both give an empty string,
  // as no error is reported separately.
  EXPECT_EQ(attribute("common_name", 2), QString());
  EXPECT_EQ(attribute("email", 0), QString());

  // These attributes belong to the timestamp, so the signing time is the moment the token states.
  EXPECT_EQ(CWyAuthentication::retrieveCertificateInfo(o.attributes.get()),
            QStringLiteral("<certificate type=\"cms_attributes\"><signing_time type=\"time_t\">%1"
                           "</signing_time><content_type>10</content_type></certificate>")
              .arg(inside()));
}

TEST_F(CertificateDescriptionTest, UnreadableObjectsAndDocuments)
{
  // A number that belongs to no object gives an empty description.
  EXPECT_EQ(CWyAuthentication::retrieveCertificateInfo(123456), QString());
  const QString twice = QStringLiteral("<certificate><a>1</a><a>2</a><b>3</b></certificate>");
  // A name that occurs twice yields nothing instead of the first match, so a duplicate element
  // cannot pass for the real value.
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("a"), twice, 0), QString());
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("b"), twice, 0), QStringLiteral("3"));
  // A description of a single certificate answers to index 0 alone.
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("b"), twice, 1), QString());
  EXPECT_EQ(CWyAuthentication::getCertificateAttribute(QStringLiteral("b"), QStringLiteral("<x"), 0),
            QString());
}
} // namespace
