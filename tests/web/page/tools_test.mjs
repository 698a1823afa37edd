// The tool windows in Debian's chromium, as a learner uses them: the expression editor, the
// memo with its question, the substitution box and the constants box with its calculator.
// What the tools compute is the engine's tests' business; here: that the page forwards and shows.
// node --test tests/web/page/tools_test.mjs   (RAVLO_SITE: the assembled site, build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { launch, openPage, startSite } from './browser.mjs';

const SITE = resolve(process.env.RAVLO_SITE ?? 'build-web/site');
let browser;
let site;

before(async () => {
  browser = await launch();
  site = await startSite(SITE);
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

// A fresh page with the expression editor open on an empty line.
async function withEditor(run) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  try {
    const page = await openPage(context, site.url);
    await page.keyboard.press('Alt+e');
    // Without the tool windows on the page this fails at once, not at the test's timeout.
    await page.locator('#tool-editor').waitFor({ timeout: 5000 });
    await run(page);
  } finally {
    await context.close();
  }
}

const press = (page, panel, name) =>
  page.locator(`#${panel}`).getByRole('button', { name, exact: true }).click();
const line = (page) => page.evaluate(() => window.ravloPage.session.line());
const editorText = (page) => page.locator('#tool-editor input').inputValue();

// Reads the open message box and closes it; its text.
async function readBox(page) {
  const box = page.locator('#message-box');
  await box.waitFor();
  const text = await box.locator('#message-box-text').textContent();
  await box.getByRole('button').click();
  return text;
}

async function answer(page, caption) {
  const q = page.locator('#question-box');
  await q.waitFor();
  await q.getByRole('button', { name: caption }).click();
}

test('the editor takes the typing and computes the line onto the screen', async () => {
  await withEditor(async (page) => {
    await page.keyboard.type('2*pai');
    assert.equal(await editorText(page), '2*pai');
    assert.equal(await line(page), '', 'the typing went to the field, not the calculator');
    await page.keyboard.press('Control+Enter');
    await page.waitForFunction(() => window.ravloPage.session.line().startsWith('2*3.14='));
    assert.equal(await editorText(page), '2*3.14');
  });
});

test('the memo refuses a duplicate and deletes only after OK', async () => {
  await withEditor(async (page) => {
    await page.keyboard.type('x+1');
    await press(page, 'tool-editor', '式ﾒﾓ M');
    await press(page, 'tool-memo', 'From式ｴﾃﾞｨﾀ▼ G');
    await press(page, 'tool-memo', 'From式ｴﾃﾞｨﾀ▼ G');
    assert.equal(await readBox(page), '同一の式があります。');
    const entries = () => page.locator('#tool-memo select option').allTextContents();
    assert.deepEqual(await entries(), ['x+1']);
    await press(page, 'tool-memo', '選択式削除 D');
    await answer(page, 'キャンセル');
    assert.deepEqual(await entries(), ['x+1']);
    await press(page, 'tool-memo', '選択式削除 D');
    await answer(page, 'OK');
    await page.waitForFunction(() => document.querySelectorAll('#tool-memo option').length === 0);
  });
});

test('the substitution box sends to the editor and computes on the screen', async () => {
  await withEditor(async (page) => {
    await press(page, 'tool-editor', '代入箱 S');
    const box = page.locator('#tool-box');
    await box.getByLabel('◇文字式＝').fill('2x+y');
    await box.getByLabel('ｘの値').fill('3');
    await box.getByLabel('ｙの値').fill('-1');
    await press(page, 'tool-box', '式を転送 S');
    await page.waitForFunction(() => document.querySelector('#tool-editor input').value === '2*3+(-1)');
    await press(page, 'tool-box', '計算 K');
    await page.waitForFunction(() => window.ravloPage.session.line().startsWith('2*3+(m1)=5'));
  });
});

test('the constants box calculates, stores and inserts into the editor', async () => {
  await withEditor(async (page) => {
    await press(page, 'tool-editor', '定数 T');
    const input = page.locator('#tool-constants').getByLabel('●数値(Max１８ｹﾀ)入力');
    await input.fill('2,10');
    await page.locator('#tool-constants').getByRole('button', { name: '累乗' }).click();
    assert.equal(await readBox(page), '2 の 10乗＝1024\nを計算しました。');
    assert.equal(await input.inputValue(), '1024');
    await press(page, 'tool-constants', '追加 A');
    assert.match(await readBox(page), /^0> 1024\n\nを保存しました。$/);
    await page.locator('#tool-editor input').fill('1+');
    await press(page, 'tool-constants', '挿入 I');
    await page.waitForFunction(() => document.querySelector('#tool-editor input').value === '1+1024');
  });
});
