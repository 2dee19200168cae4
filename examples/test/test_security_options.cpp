// Copyright 2026 quorvex developers
// Licensed under the Apache License, Version 2.0

// The checks of an enclave's files on broken, swapped and foreign files, and how the options and
// ROS 2's variables decide whether a program runs secured.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "quorvex_examples/security_options.hpp"

namespace fs = std::filesystem;
using quorvex_examples::SecurityError;
using quorvex_examples::SecurityOptions;
using quorvex_examples::SecuritySettings;

namespace
{

fs::path g_work;  // NOLINT(runtime/string): made once for the whole suite

void run(const std::string & command)
{
  ASSERT_EQ(0, std::system((command + " > /dev/null").c_str())) << command;
}

std::string read(const fs::path & path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path & path, const std::string & text)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class EnclaveFiles : public ::testing::Test
{
public:
  // Two keystores: the one under test and a stranger's, with an enclave of the same name.
  static void SetUpTestSuite()
  {
    char pattern[] = "/tmp/quorvex_security_options.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    g_work = pattern;
    const std::string tool = QUORVEX_KEYSTORE_TOOL;
    const std::string ks = (g_work / "ks").string(), other = (g_work / "other").string();
    run(tool + " create " + ks);
    run(tool + " enclave " + ks + " /a/client --call plan_motion,solve_ik");
    run(tool + " enclave " + ks + " /a/server --serve plan_motion");
    run(tool + " enclave " + ks + " /a/c --call solve_ik");
    run(tool + " enclave " + ks + " /old --call solve_ik --start 20200101000000Z --days 1");
    run(tool + " create " + other);
    run(tool + " enclave " + other + " /a/client --call solve_ik");
  }

  static void TearDownTestSuite()
  {
    fs::remove_all(g_work);
  }

protected:
  void SetUp() override
  {
    copy_ = g_work / ("copy_" + std::to_string(next_copy_++));
    fs::copy(good(), copy_);
  }

  void TearDown() override
  {
    fs::remove_all(copy_);
  }

  static fs::path good() {return g_work / "ks/enclaves/a/client";}
  static fs::path server() {return g_work / "ks/enclaves/a/server";}
  static fs::path stranger() {return g_work / "other/enclaves/a/client";}

  // The message of the check of the copy, empty when it passes.
  std::string failure(bool * missing = nullptr)
  {
    try {
      quorvex_examples::check_enclave_files(copy_.string(), missing);
    } catch (const SecurityError & error) {
      return error.what();
    }
    return "";
  }

  // The copy's check fails and names `file` first, as the file at fault.
  void expect_blamed(const std::string & file, const std::string & reason)
  {
    const std::string message = failure();
    EXPECT_EQ(0u, message.find((copy_ / file).string() + ": ")) << message;
    EXPECT_NE(std::string::npos, message.find(reason)) << message;
  }

  fs::path copy_;
  static int next_copy_;
};

int EnclaveFiles::next_copy_ = 0;

TEST_F(EnclaveFiles, AGoodEnclavePasses)
{
  bool missing = true;
  EXPECT_EQ("", failure(&missing));
  EXPECT_FALSE(missing);
  const fs::path server_copy = g_work / "server_copy";
  fs::copy(server(), server_copy);
  EXPECT_NO_THROW(quorvex_examples::check_enclave_files(server_copy.string()));
  fs::remove_all(server_copy);
}

TEST_F(EnclaveFiles, EachMissingFileIsNamedAsMissing)
{
  for (const char * file : quorvex_examples::kEnclaveFiles) {
    const std::string kept = read(copy_ / file);
    fs::remove(copy_ / file);
    bool missing = false;
    const std::string message = failure(&missing);
    EXPECT_TRUE(missing) << file;
    EXPECT_EQ(0u, message.find((copy_ / file).string() + ": No such file")) << message;
    write(copy_ / file, kept);
  }
  // A directory in a file's place cannot be read as one either.
  fs::remove(copy_ / "cert.pem");
  fs::create_directory(copy_ / "cert.pem");
  EXPECT_NE(std::string::npos, failure().find("cert.pem")) << failure();
}

TEST_F(EnclaveFiles, EmptyAndTruncatedFilesAreNamed)
{
  for (const char * file : quorvex_examples::kEnclaveFiles) {
    const std::string kept = read(copy_ / file);
    for (size_t length : {size_t{0}, kept.size() / 2, kept.size() - 40}) {
      write(copy_ / file, kept.substr(0, length));
      const std::string message = failure();
      EXPECT_EQ(0u, message.find((copy_ / file).string() + ": ")) <<
        file << " cut to " << length << ": " << message;
    }
    write(copy_ / file, kept);
  }
}

TEST_F(EnclaveFiles, ACertificateOfAnotherCaIsNamed)
{
  fs::copy_file(stranger() / "cert.pem", copy_ / "cert.pem", fs::copy_options::overwrite_existing);
  expect_blamed(
    "cert.pem", "not issued by the identity CA in " + (copy_ / "identity_ca.cert.pem").string());
}

TEST_F(EnclaveFiles, AnotherIdentityCaIsNotTrusted)
{
  fs::copy_file(
    stranger() / "identity_ca.cert.pem", copy_ / "identity_ca.cert.pem",
    fs::copy_options::overwrite_existing);
  expect_blamed("cert.pem", "not issued by the identity CA");
}

TEST_F(EnclaveFiles, AKeyOfAnotherCertificateIsNamed)
{
  fs::copy_file(server() / "key.pem", copy_ / "key.pem", fs::copy_options::overwrite_existing);
  expect_blamed("key.pem", "not the key of the certificate");
}

TEST_F(EnclaveFiles, AnExpiredCertificateIsNamedWithItsEnd)
{
  fs::remove_all(copy_);
  fs::copy(g_work / "ks/enclaves/old", copy_);
  expect_blamed("cert.pem", "expired on Jan  2 00:00:00 2020 GMT");
}

TEST_F(EnclaveFiles, AlteredOrForeignSignedDocumentsAreNamed)
{
  // The content altered after signing: a grant widened.
  std::string permissions = read(copy_ / "permissions.p7s");
  const std::string topic = "<topic>rq/solve_ikRequest</topic>";
  ASSERT_NE(std::string::npos, permissions.find(topic));
  write(
    copy_ / "permissions.p7s", std::string(permissions).replace(
      permissions.find(topic), topic.size(), "<topic>rq/*</topic>"));
  expect_blamed("permissions.p7s", "the signature does not verify against the permissions CA");
  write(copy_ / "permissions.p7s", permissions);

  // The signature itself damaged: a character of its base64 block changed.
  const size_t signature = permissions.rfind("\n\n------") - 10;
  permissions[signature] = permissions[signature] == 'A' ? 'B' : 'A';
  write(copy_ / "permissions.p7s", permissions);
  expect_blamed("permissions.p7s", "permissions.p7s: ");
  fs::copy_file(
    good() / "permissions.p7s", copy_ / "permissions.p7s",
    fs::copy_options::overwrite_existing);

  // Signed by another keystore's CA.
  fs::copy_file(
    stranger() / "governance.p7s", copy_ / "governance.p7s",
    fs::copy_options::overwrite_existing);
  expect_blamed("governance.p7s", "does not verify against the permissions CA");
}

TEST_F(EnclaveFiles, PermissionsOfAnotherSubjectAreNamed)
{
  // Validly signed, but they grant /a/server, not this certificate's /a/client.
  fs::copy_file(
    server() / "permissions.p7s", copy_ / "permissions.p7s",
    fs::copy_options::overwrite_existing);
  expect_blamed("permissions.p7s", "grants nothing to CN=/a/client");

  // Those of /a/client name CN=/a/client, which holds CN=/a/c but does not grant it.
  fs::remove_all(copy_);
  fs::copy(g_work / "ks/enclaves/a/c", copy_);
  fs::copy_file(
    good() / "permissions.p7s", copy_ / "permissions.p7s",
    fs::copy_options::overwrite_existing);
  expect_blamed("permissions.p7s", "grants nothing to CN=/a/c,");
}

// --- resolve_security: options, ROS 2's variables, Enforce ---

struct Resolved
{
  SecuritySettings settings;
  std::vector<std::string> warnings;
  std::string error;  // SecurityError's message, empty when none
};

Resolved resolve(
  const SecurityOptions & options, const std::map<std::string, std::string> & variables)
{
  Resolved resolved;
  const auto environment = [&variables](const std::string & name) {
      const auto found = variables.find(name);
      return found == variables.end() ? std::string() : found->second;
    };
  try {
    resolved.settings = quorvex_examples::resolve_security(
      options, environment,
      resolved.warnings);
  } catch (const SecurityError & error) {
    resolved.error = error.what();
  }
  return resolved;
}

TEST_F(EnclaveFiles, NothingAskedMeansUnsecured)
{
  for (const char * enable : {"", "false", "1", "TRUE", "yes"}) {
    const Resolved resolved = resolve(
      {}, {{"ROS_SECURITY_ENABLE", enable},
        {"ROS_SECURITY_STRATEGY", "Enforce"}, {"ROS_SECURITY_KEYSTORE", "/nowhere"}});
    EXPECT_FALSE(resolved.settings.enabled) << enable;
    EXPECT_EQ("", resolved.error);
    EXPECT_TRUE(resolved.warnings.empty());
  }
}

TEST_F(EnclaveFiles, TheVariablesNameTheEnclave)
{
  const std::string ks = (g_work / "ks").string();
  const Resolved resolved = resolve(
    {}, {{"ROS_SECURITY_ENABLE", "true"},
      {"ROS_SECURITY_KEYSTORE", ks}, {"ROS_SECURITY_ENCLAVE_OVERRIDE", "/a/client"}});
  EXPECT_EQ("", resolved.error);
  EXPECT_TRUE(resolved.settings.enabled);
  EXPECT_EQ(ks + "/enclaves/a/client", resolved.settings.directory);
  EXPECT_EQ("/a/client", resolved.settings.enclave);
}

TEST_F(EnclaveFiles, OptionsWinOverTheVariables)
{
  const std::string ks = (g_work / "ks").string();
  const Resolved resolved = resolve(
    {ks, "/a/server"}, {{"ROS_SECURITY_ENABLE", "false"},
      {"ROS_SECURITY_KEYSTORE", (g_work / "other").string()},
      {"ROS_SECURITY_ENCLAVE_OVERRIDE", "/a/client"}});
  EXPECT_EQ("", resolved.error);
  EXPECT_EQ(ks + "/enclaves/a/server", resolved.settings.directory);
}

TEST_F(EnclaveFiles, WhatIsMissingStopsEnforcedProgramsAndWarnsOthers)
{
  const std::string ks = (g_work / "ks").string();
  const std::map<std::string, std::string> no_keystore{{"ROS_SECURITY_ENABLE", "true"}};
  const std::map<std::string, std::string> no_enclave{
    {"ROS_SECURITY_ENABLE", "true"}, {"ROS_SECURITY_KEYSTORE", ks}};
  const std::map<std::string, std::string> absent_enclave{{"ROS_SECURITY_ENABLE", "true"},
    {"ROS_SECURITY_KEYSTORE", ks}, {"ROS_SECURITY_ENCLAVE_OVERRIDE", "/a/absent"}};
  const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
    {no_keystore, "no keystore is given"}, {no_enclave, "no enclave is given"},
    {absent_enclave, ks + "/enclaves/a/absent"}};
  for (const auto & [variables, reason] : cases) {
    Resolved resolved = resolve({}, variables);
    EXPECT_FALSE(resolved.settings.enabled);
    EXPECT_EQ("", resolved.error);
    ASSERT_EQ(1u, resolved.warnings.size()) << reason;
    EXPECT_NE(std::string::npos, resolved.warnings[0].find(reason)) << resolved.warnings[0];
    EXPECT_NE(std::string::npos, resolved.warnings[0].find("UNSECURED"));

    auto enforced = variables;
    enforced["ROS_SECURITY_STRATEGY"] = "Enforce";
    resolved = resolve({}, enforced);
    EXPECT_NE(std::string::npos, resolved.error.find(reason)) << resolved.error;
    EXPECT_TRUE(resolved.warnings.empty());
  }
  // Asked for on the command line, security is never dropped.
  EXPECT_NE(std::string::npos, resolve({ks, ""}, {}).error.find("no enclave is given"));
  EXPECT_NE(std::string::npos, resolve({"", "/a/client"}, {}).error.find("no keystore"));
}

TEST_F(EnclaveFiles, WrongFilesStopEvenPermissivePrograms)
{
  // A file that is there but fails its check would fail Fast DDS too: never run unsecured then.
  const fs::path ks = g_work / "broken_ks";
  fs::create_directories(ks / "enclaves");
  fs::copy(copy_, ks / "enclaves/x");
  write(ks / "enclaves/x/key.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n");
  const Resolved resolved = resolve(
    {}, {{"ROS_SECURITY_ENABLE", "true"},
      {"ROS_SECURITY_KEYSTORE", ks.string()}, {"ROS_SECURITY_ENCLAVE_OVERRIDE", "/x"}});
  EXPECT_NE(std::string::npos, resolved.error.find("enclaves/x/key.pem")) << resolved.error;
  // A missing file only warns there.
  fs::remove(ks / "enclaves/x/key.pem");
  const Resolved missing = resolve(
    {}, {{"ROS_SECURITY_ENABLE", "true"},
      {"ROS_SECURITY_KEYSTORE", ks.string()}, {"ROS_SECURITY_ENCLAVE_OVERRIDE", "/x"}});
  EXPECT_EQ("", missing.error);
  ASSERT_EQ(1u, missing.warnings.size());
  EXPECT_NE(std::string::npos, missing.warnings[0].find("key.pem"));
  fs::remove_all(ks);
}

TEST_F(EnclaveFiles, EnclaveNamesThatLeaveTheKeystoreAreRefused)
{
  const std::string ks = (g_work / "ks").string();
  for (const char * name : {"a/client", "/a/../../other/enclaves/a/client", "//etc", "/a//b"}) {
    EXPECT_NE(std::string::npos, resolve({ks, name}, {}).error.find("not an absolute path")) <<
      name;
  }
}

TEST(SecurityProperties, NoneWithoutSecurityAndAllPluginsWithIt)
{
  eprosima::fastrtps::rtps::PropertyPolicy properties;
  quorvex_examples::add_security_properties(SecuritySettings(), properties);
  EXPECT_TRUE(properties.properties().empty());

  SecuritySettings settings;
  settings.enabled = true;
  settings.enclave = "/a";
  settings.directory = "/ks/enclaves/a";
  quorvex_examples::add_security_properties(settings, properties);
  std::map<std::string, std::string> found;
  for (const auto & property : properties.properties()) {
    EXPECT_TRUE(found.emplace(property.name(), property.value()).second) << property.name();
  }
  const std::string pki = "dds.sec.auth.builtin.PKI-DH.";
  const std::string access = "dds.sec.access.builtin.Access-Permissions.";
  const std::map<std::string, std::string> expected{
    {"dds.sec.auth.plugin", "builtin.PKI-DH"},
    {pki + "identity_ca", "file:///ks/enclaves/a/identity_ca.cert.pem"},
    {pki + "identity_certificate", "file:///ks/enclaves/a/cert.pem"},
    {pki + "private_key", "file:///ks/enclaves/a/key.pem"},
    {"dds.sec.access.plugin", "builtin.Access-Permissions"},
    {access + "permissions_ca", "file:///ks/enclaves/a/permissions_ca.cert.pem"},
    {access + "governance", "file:///ks/enclaves/a/governance.p7s"},
    {access + "permissions", "file:///ks/enclaves/a/permissions.p7s"},
    {"dds.sec.crypto.plugin", "builtin.AES-GCM-GMAC"}};
  EXPECT_EQ(expected, found);
}

}  // namespace
