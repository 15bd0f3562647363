// The page's files reach the disk through the host: `meridexDownloads.save(source, name)` hands
// the bytes of a Blob (or of a blob: or data: address) and the suggested name to the host, which
// answers once the file is written: { saved: true, fileName } or { saved: false, reason }.
(() => {
  const channel = window.webkit?.messageHandlers?.meridexDownload;
  if (!channel) return;

  // Script messages carry text, not binary data: the bytes travel as base64.
  const base64Of = async (source) => {
    // fetch() resolves a blob: address when it is called, so a caller may revoke it right after.
    const blob = source instanceof Blob ? source : await (await fetch(source)).blob();
    const dataUrl = await new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.onerror = () => reject(reader.error);
      reader.readAsDataURL(blob);
    });
    return dataUrl.slice(dataUrl.indexOf(',') + 1);
  };
  const save = async (source, name) => {
    try {
      return await channel.postMessage({ name: String(name), base64: await base64Of(source) });
    } catch (error) {
      return { saved: false, reason: error instanceof Error ? error.message : String(error) };
    }
  };
  Object.defineProperty(window, 'meridexDownloads', { value: Object.freeze({ save }) });
})();
