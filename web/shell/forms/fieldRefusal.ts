/** The refusal of a field whose text holds no number, named by its label. */
export const noNumberMessage = (label: string) => `Lütfen ${label} alanına geçerli bir sayı giriniz.`;
