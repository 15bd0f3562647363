// The management views in the real host window: the quotation PDF and the archive backup landing
// in the download folder, and the archive's delete question answered through WebDriver.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';

const run = promisify(execFile);

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'Parça Maliyeti & Teklif');
    await waitFor('the cost view', async () => (await session.pageText()).includes('33.508'));
  },
});
const pageText = () => driven.session.pageText();
const clickButton = (label) => driven.session.clickButton(label);
const storedArchive = () => driven.session.execute('return localStorage.getItem("hlv_archive_projects_v2");');
const waitForText = (text) => waitFor(`"${text}" on the page`, async () => (await pageText()).includes(text));

/** The file once it is whole in the download folder. */
async function landed(name, isWhole) {
  const file = join(driven.host.profile.downloadDir, name);
  await waitFor(name, () => existsSync(file) && statSync(file).size > 0 && isWhole(readFileSync(file)));
  return file;
}

test('the quotation lands in the download folder as one A4 page, then its toast shows', async () => {
  assert.ok(await clickButton('Teklif PDF İndir'));
  const file = await landed('teklif_mektubu_Hassas CNC Şaftı.pdf', (bytes) =>
    bytes.subarray(-1024).toString('latin1').includes('%%EOF'),
  );
  const info = (await run('pdfinfo', [file])).stdout;
  assert.match(info, /^Pages:\s+1$/m);
  assert.match(info, /^Page size:\s+595\.2\d* x 841\.8\d* pts \(A4\)$/m);
  await waitForText('Resmi Teklif Mektubu PDF olarak indirildi!');
});

test('the archive backup lands holding the stored records', async () => {
  assert.ok(await clickButton('Arşive Kaydet'));
  await waitForText('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!');
  await clickWhenShown(driven.session, 'Proje & Ölçüm Arşivi');
  await waitForText('Yerel depolama veri tabanı — 1 kayıtlı çalışma');
  assert.ok(await clickButton('Dışa Aktar'));
  const name = await waitFor('the backup file', () =>
    readdirSync(driven.host.profile.downloadDir).find((entry) => /^hlv_arsiv_yedek_\d{4}-\d\d-\d\d\.json$/.test(entry)),
  );
  const file = await landed(name, (bytes) => bytes.toString('utf8').trimEnd().endsWith(']'));
  assert.deepEqual(JSON.parse(readFileSync(file, 'utf8')), JSON.parse(await storedArchive()));
});

test('a record is deleted only when the question is answered with OK', async () => {
  const clickTrash = () =>
    driven.session.execute(
      `setTimeout(() => document.querySelector('button[aria-label="Bu kaydı arşivden sil"]').click(), 0);`,
    );
  const question = '"Hassas CNC Şaftı" kaydını arşivden silmek istediğinize emin misiniz?';

  await clickTrash();
  assert.equal(await waitFor('the delete question', () => driven.session.alertText()), question);
  await driven.session.dismissAlert();
  await waitForText('1 kayıtlı çalışma');
  assert.equal(JSON.parse(await storedArchive()).length, 1);
  assert.ok(!(await pageText()).includes('Kayıt arşivden silindi.'));

  await clickTrash();
  assert.equal(await waitFor('the delete question', () => driven.session.alertText()), question);
  await driven.session.acceptAlert();
  await waitForText('Kayıt arşivden silindi.');
  await waitForText('Arşiviniz Henüz Boş');
  assert.deepEqual(JSON.parse(await storedArchive()), []);
});

// WebKitGTK paints a native select as a light box under the theme's light text; the page draws
// the box itself. The screenshot is decoded by the page, and read between the text and the arrow.
test('the density select is drawn in the field colour of the theme, not as a light native box', async () => {
  await clickWhenShown(driven.session, 'Parça Maliyeti & Teklif');
  await waitFor('the density select', () => driven.session.execute(`return !!document.querySelector('select');`));
  await sleep(1000); // past the view's entry animation
  const png = await driven.session.screenshot();
  const [red, green, blue] = await driven.session.executeAsync(
    `const [png, done] = arguments;
     const box = document.querySelector('select').getBoundingClientRect();
     const image = new Image();
     image.onload = () => {
       const scale = image.width / innerWidth;
       const canvas = document.createElement('canvas');
       canvas.width = image.width;
       canvas.height = image.height;
       const context = canvas.getContext('2d');
       context.drawImage(image, 0, 0);
       const x = Math.round((box.right - 40) * scale);
       const y = Math.round((box.top + box.height / 2) * scale);
       done([...context.getImageData(x, y, 1, 1).data.slice(0, 3)]);
     };
     image.src = 'data:image/png;base64,' + png;`,
    [png],
  );
  // The navy theme's entry colour is #0f172a; the native box is near white.
  assert.ok(red + green + blue < 150, `select box pixel rgb(${red}, ${green}, ${blue})`);
});
