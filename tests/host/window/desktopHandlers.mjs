// A test program as the desktop's default handler of chosen URI schemes and file types, set in a
// private XDG profile the way a desktop session sets it (a .desktop entry and mimeapps.list).
// Each address the host hands over is appended, one per line, to the returned record file.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export function installRecordingHandler(profile, mimeTypes) {
  const applications = join(profile.dataHome, 'applications');
  mkdirSync(applications, { recursive: true });
  const record = join(profile.home, 'handed-over.txt');
  const program = join(profile.home, 'record-address.sh');
  writeFileSync(program, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`, { mode: 0o755 });
  writeFileSync(
    join(applications, 'meridex-test-handler.desktop'),
    `[Desktop Entry]\nType=Application\nName=Meridex test handler\nExec=${program} %u\n` +
      `MimeType=${mimeTypes.join(';')};\nNoDisplay=true\n`,
  );
  const defaults = mimeTypes.map((type) => `${type}=meridex-test-handler.desktop`).join('\n');
  writeFileSync(join(profile.env.XDG_CONFIG_HOME, 'mimeapps.list'), `[Default Applications]\n${defaults}\n`);
  return {
    /** The addresses handed over so far, in order. */
    handedOver: () => (existsSync(record) ? readFileSync(record, 'utf8').split('\n').filter(Boolean) : []),
  };
}
